#pragma once
// The process entry of the CGI program: reads the request, runs the handler,
// releases the request and flushes the response.

// Returns the handler's result, or -1 without calling the handler (and with
// nothing written to the response) when the form data could not be decoded;
// why goes to standard error as one line.
int RunRequest(int (*handler)());
