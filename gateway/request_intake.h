#pragma once
// Reading the request: the CGI environment into CgiEnvironment and the form
// data of a GET or POST into FormEntries.

// Captures the environment and decodes the form data. 0 on success; when the
// form data could not be decoded, 2 for a POST body shorter than announced and
// 1 otherwise (memory ran out, a negative CONTENT_LENGTH), and the request has
// already been released again.
int ReadRequest();

// Releases the entry list and, when they came from a capture file, the
// eighteen environment texts (which then read as empty).
void FreeRequest();
