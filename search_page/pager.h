#pragma once
#include <string_view>

// Products listed on one results page.
constexpr int ResultsPerPage = 15;

// The block that tells how many products matched and which page of how many
// is shown, with one link per result page repeating the search (15 links a
// row). `searchText` is written HTML-escaped into the hidden field and
// form-urlencoded into each link's query.
void WritePager(int matchCount, int pageNumber, std::string_view searchText);
