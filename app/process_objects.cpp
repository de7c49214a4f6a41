#include "catalogue/catalogue_objects.h"

// One translation unit, so they are created in this order before the entry
// runs and destroyed in reverse after it returns; destroying a set closes it
// and releases its connection.
DescripcionProductosSet DescriptionSet;
ProductosSet ClassificationSet;
std::string LastFamily;
