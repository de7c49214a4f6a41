#pragma once
// Answers one search request: the Content-type header, then the results page
// (matching categories, the requested page of matching products, offers,
// note, pager, footer) or the no-results page. Returns 0. Failures of the
// catalogue store or of reading the offers template pass to the caller, which
// drops what was written and answers the failure instead.
int HandleSearchRequest();
