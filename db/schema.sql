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
-- Every value is text of at most 255 bytes, which is what the program reads
-- of a column: a longer value would end every search page that reaches its
-- row, so each column refuses one at insert. The generated columns copy
-- checked columns and need no check of their own.

CREATE TABLE productos (
  codigo  text CHECK (octet_length(codigo) <= 255),
  seccion text CHECK (octet_length(seccion) <= 255),
  familia text CHECK (octet_length(familia) <= 255),
  grupo   text CHECK (octet_length(grupo) <= 255)
);
-- The per-product lookup of a search page filters on the code.
CREATE INDEX productos_codigo ON productos (codigo);
-- The category statement "SELECT DISTINCT Familia,Grupo from Productos" runs
-- without hashing (the program's role turns it off), so without this index
-- the server sorts every classification row of the catalogue for each search;
-- with it the pairs are read in order and only the duplicates are skipped.
CREATE INDEX productos_familia_grupo ON productos (familia, grupo);

CREATE TABLE "DescripcionProductos" (
  "Codigo"           text CHECK (octet_length("Codigo") <= 255),
  "Nombre"           text CHECK (octet_length("Nombre") <= 255),
  "DescripcionCorta" text CHECK (octet_length("DescripcionCorta") <= 255),
  "Marca"            text CHECK (octet_length("Marca") <= 255),
  "FotoG"            text CHECK (octet_length("FotoG") <= 255),
  "FotoP"            text CHECK (octet_length("FotoP") <= 255),
  "Costo"            text CHECK (octet_length("Costo") <= 255),
  "PVP"              text CHECK (octet_length("PVP") <= 255),
  "IVA"              text CHECK (octet_length("IVA") <= 255),
  "Descuento"        text CHECK (octet_length("Descuento") <= 255),
  "Oferta"           text CHECK (octet_length("Oferta") <= 255),
  "PlazoEntrega"     text CHECK (octet_length("PlazoEntrega") <= 255),
  "Stock"            text CHECK (octet_length("Stock") <= 255),
  "Ponderacion"      text CHECK (octet_length("Ponderacion") <= 255),
  fotop  text GENERATED ALWAYS AS ("FotoP") STORED,
  nombre text GENERATED ALWAYS AS ("Nombre") STORED
);

-- Every search reads the descriptions in the order "FotoP DESC, Nombre".
-- Without this index the server sorts the whole table for each search, on
-- disk once it outgrows work_mem (from some tens of thousands of products);
-- with it, and the table stored in the same order (which the catalogue
-- import leaves it in), the planner reads the rows in order through the
-- index. Rows whose two keys are equal come out in the order they are stored.
CREATE INDEX descripcionproductos_orden ON "DescripcionProductos" (fotop DESC, nombre);

