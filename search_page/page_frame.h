#pragma once
// The fixed fragments that frame the results page. Each writes its page text
// through WriteResponseText and reads neither the request nor the catalogue.

// Opens the document, its head and body and the outer 638-pixel table.
void WritePageHeader();
// Closes the outer table, the body and the document.
void WritePageFooter();
// Opens the results table with its banner; written once, before the first listing.
void WriteResultsHeader();
// Title row of the category listing.
void WriteCategoriesHeader();
// Title row and column titles of the product listing.
void WriteProductsHeader();
// The invitation to ask for a product that was not found.
void WriteProductRequestNote();
// The page for an empty search or a search without matches; it ends the response.
void WriteNoResultsPage();
// The line that says the data source cannot be reached, written before the page header.
void WriteDataSourceMessage();
