#pragma once
// The catalogue as a psql script for `scripts/catalogue-db load`, which
// empties both tables and runs the script in one transaction: the
// classifications copied in file order, the descriptions copied into a
// staging table and written in the order of the search's sorted read
// ("FotoP" descending, then "Nombre", equal keys in file order), then fresh
// planner statistics of both tables. The bytes stay Latin-1 (the loader's
// client encoding).
#include <string>

#include "demo/tools/catalogue_files.h"

std::string CopyScript(const Catalogue& catalogue);
