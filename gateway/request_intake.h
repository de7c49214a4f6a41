#pragma once
// Reading the request: the CGI environment into CgiEnvironment and the form
// data of a GET, HEAD or POST into FormEntries.
#include "gateway/form_decoding.h"

// Captures the environment and decodes the form data. DecodeOk, or why the
// form data could not be decoded, and then the request has already been
// released again.
DecodeResult ReadRequest();

// Releases the entry list and, when they came from a capture file, the
// eighteen environment texts (which then read as empty).
void FreeRequest();
