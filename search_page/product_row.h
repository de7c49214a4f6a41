#pragma once
// One row of the product listing for the current DescriptionSet row, with
// the group text of the current ClassificationSet row (`Seccion`, as the
// classification lookup left it). The row is a form that hands quantity,
// page name, name and price to the shop's basket script; `ordinal` (the
// product's running number over all pages) names the form and its fields.
void WriteProductRow(int ordinal);
