#pragma once
// The fourteen columns of DescripcionProductos, in the table's order, each
// written once: in the list below. The record set that reads the table and the
// catalogue import that writes it both take the columns from here; db/schema.sql
// names the same columns (tests/catalogue/description_columns_test.cpp checks it).
// Header only, so that the import includes it without linking the store.
#include <array>
#include <string>
#include <string_view>

#define TORVANE_DESCRIPTION_COLUMNS(COLUMN)                                                                        \
  COLUMN(Codigo)                                                                                                    \
  COLUMN(Nombre)                                                                                                    \
  COLUMN(DescripcionCorta)                                                                                          \
  COLUMN(Marca)                                                                                                     \
  COLUMN(FotoG)                                                                                                     \
  COLUMN(FotoP)                                                                                                     \
  COLUMN(Costo)                                                                                                     \
  COLUMN(PVP)                                                                                                       \
  COLUMN(IVA)                                                                                                       \
  COLUMN(Descuento)                                                                                                 \
  COLUMN(Oferta)                                                                                                    \
  COLUMN(PlazoEntrega)                                                                                              \
  COLUMN(Stock)                                                                                                     \
  COLUMN(Ponderacion)

// One row of DescripcionProductos: a text per column, named as the column.
struct DescriptionRow {
#define TORVANE_DESCRIPTION_MEMBER(name) std::string name;
  TORVANE_DESCRIPTION_COLUMNS(TORVANE_DESCRIPTION_MEMBER)
#undef TORVANE_DESCRIPTION_MEMBER
};

// A column: its name in the table and its text in DescriptionRow.
struct DescriptionColumn {
  std::string_view name;
  std::string DescriptionRow::*field;
};

// Every column, in the table's order.
inline constexpr std::array kDescriptionColumns = {
#define TORVANE_DESCRIPTION_ENTRY(name) DescriptionColumn{#name, &DescriptionRow::name},
    TORVANE_DESCRIPTION_COLUMNS(TORVANE_DESCRIPTION_ENTRY)
#undef TORVANE_DESCRIPTION_ENTRY
};

#undef TORVANE_DESCRIPTION_COLUMNS
