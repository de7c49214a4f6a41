#pragma once
// The process-wide catalogue objects, defined in app/ (created before the
// entry in this order, destroyed after it in reverse).
#include <string>
#include "catalogue/descripcion_productos_set.h"
#include "catalogue/productos_set.h"

extern DescripcionProductosSet DescriptionSet;
extern ProductosSet ClassificationSet;
extern std::string LastFamily;
