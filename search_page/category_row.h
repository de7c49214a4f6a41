#pragma once
// One row of the category listing, from the current ClassificationSet row
// (family text in `Codigo`, group text in `Seccion`) and LastFamily.
// A row whose family differs from LastFamily opens a new family (separator
// unless `isFirstRow`, bullet, family link, group link) and leaves its table
// row open; a row of the same family shows only its group link. The caller
// updates LastFamily afterwards.
void WriteCategoryRow(bool isFirstRow);
