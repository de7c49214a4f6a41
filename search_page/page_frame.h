#pragma once
// The fixed fragments that frame the results page, in the order a page holds
// them. Each writes its page text through WriteResponseText and reads neither
// the request nor the catalogue.

// Opens the document, its head and body, the outer 638-pixel table and its cell.
void WritePageHeader();
// Opens the results table with its banner; written once, before the first listing.
void WriteResultsHeader();
// Title row of the category listing.
void WriteCategoriesHeader();
// Ends the category listing: closes the table row the last category row left open.
void WriteCategoriesEnd();
// Title row and column titles of the product listing.
void WriteProductsHeader();
// Ends the listings: closes the results table and its cell, before the offers block.
void WriteListingsEnd();
// Closes the cell, row and table around the offers block.
void WriteOffersEnd();
// The invitation to ask for a product that was not found.
void WriteProductRequestNote();
// The page for an empty search or a search without matches; it ends the response.
void WriteNoResultsPage();
// The line that says the data source cannot be reached, written before the page header.
void WriteDataSourceMessage();
// Closes the outer table's cell that the page header opened, after the pager.
void WritePageCellEnd();
// Closes the outer table, the body and the document.
void WritePageFooter();
