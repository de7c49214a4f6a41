#pragma once
#include "catalogue/catalogue_objects.h"

// Destroys the process-wide objects as the end of a process does (in reverse
// order) and creates them anew, as the start of the next request would.
void RestartProcessObjects();
