#pragma once
// How a search that fails is answered. Whatever it had written is dropped and
// a short answer with the failure's status takes its place, so that the web
// server, the balancer and every cache see a failure, never a page cut where
// the failure struck:
//   - a failure of the catalogue store: "Status: 503 Service Unavailable"
//     with the line that says the data source cannot be reached (the balancer
//     may try the search again elsewhere);
//   - a failure reading the server's own files (the offers template) or no
//     memory: "Status: 500 Internal Server Error" with an empty body.
// Either way one line goes to standard error and the result is 1.

// Runs `search` and returns its result, or answers its failure and returns 1.
int AnswerFailuresOf(int (*search)());
