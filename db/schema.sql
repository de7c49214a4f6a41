-- The shop catalogue as the program reads it through ODBC (data source DBTorvane).
--
-- PostgreSQL folds unquoted names to lower case and keeps the case of quoted
-- ones. The program's statements name things both ways, so the layout follows
-- what each statement writes:
--  * "SELECT DISTINCT Familia,Grupo from Productos" and the lookup filter
--    "Codigo = ?" are unquoted: the table productos and its columns are lower case.
--  * The product descriptions are read with every name in brackets, which become
--    the driver's quote character ("DescripcionProductos", "Codigo", ...): that
--    table and its fourteen columns keep their mixed case.
--  * The sort "FotoP DESC, Nombre" is unquoted, so it names fotop and nombre:
--    two generated columns mirror "FotoP" and "Nombre" for it. They are never
--    selected (the statement lists its fourteen columns by name).
-- Every value is text: the program reads each column as a text of at most 255
-- bytes, and longer values are the shop's mistake, which the program reports.

CREATE TABLE productos (
  codigo  text,
  seccion text,
  familia text,
  grupo   text
);
-- The per-product lookup of a search page filters on the code.
CREATE INDEX productos_codigo ON productos (codigo);

CREATE TABLE "DescripcionProductos" (
  "Codigo"           text,
  "Nombre"           text,
  "DescripcionCorta" text,
  "Marca"            text,
  "FotoG"            text,
  "FotoP"            text,
  "Costo"            text,
  "PVP"              text,
  "IVA"              text,
  "Descuento"        text,
  "Oferta"           text,
  "PlazoEntrega"     text,
  "Stock"            text,
  "Ponderacion"      text,
  fotop  text GENERATED ALWAYS AS ("FotoP") STORED,
  nombre text GENERATED ALWAYS AS ("Nombre") STORED
);
