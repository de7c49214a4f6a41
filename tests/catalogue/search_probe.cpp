// Runs one search against the data source DBTorvane as the program does (the
// data-source test, both sets opened and sorted, a lookup per product, both
// closed) and exits normally, so the process-wide sets release their
// connections at exit. Prints its process id; exits 1 on a failure.
#include <unistd.h>

#include <cstdio>

#include "catalogue/catalogue_objects.h"
#include "failure/failure.h"
#include "catalogue/search_queries.h"

int main() {
  std::printf("%d\n", static_cast<int>(getpid()));
  try {
    if (!CheckDatabase()) return 1;
    OpenSearchQueries(1, "JARABE");
    while (!ClassificationSet.IsAtEnd()) ClassificationSet.MoveNext();
    while (!DescriptionSet.IsAtEnd()) {
      LookUpClassification(DescriptionSet.Codigo);
      DescriptionSet.MoveNext();
    }
    ClassificationSet.Close();
    DescriptionSet.Close();
  } catch (const Failure& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  return 0;
}
