#pragma once
// The web server's health as a balancer needs to see it: whether a search
// started now could reach the catalogue. It opens the data source exactly as
// a search's record sets do (the same data source name, through the same
// connection code, so through the same pooler and the same path to the
// database servers) and reads nothing from the catalogue, so that it is cheap
// enough to run twice a second.

// Answers one check request: "Status: 200 OK" when the data source opens,
// "Status: 503 Service Unavailable" when it does not; each with a one-word
// text/plain body. Returns 0 either way: the answer was given.
int AnswerHealthCheck();
