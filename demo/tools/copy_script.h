#pragma once
// The catalogue as a psql script of two COPY statements with their rows, for
// `scripts/catalogue-db load`, which empties both tables and runs the script
// in one transaction. The bytes stay Latin-1 (the loader's client encoding).
#include <string>

#include "demo/tools/catalogue_files.h"

std::string CopyScript(const Catalogue& catalogue);
