// The process-wide catalogue objects for the catalogue's own tests (the
// program defines them in app/), in the same order of creation.
#include "tests/catalogue/process_objects_for_tests.h"

#include <memory>

DescripcionProductosSet DescriptionSet;
ProductosSet ClassificationSet;
std::string LastFamily;

void RestartProcessObjects() {
  std::destroy_at(&LastFamily);
  std::destroy_at(&ClassificationSet);
  std::destroy_at(&DescriptionSet);
  std::construct_at(&DescriptionSet);
  std::construct_at(&ClassificationSet);
  std::construct_at(&LastFamily);
}
