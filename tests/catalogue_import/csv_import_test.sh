#!/usr/bin/env bash
# A shop's catalogue from CSV files into the real database, through
# `scripts/catalogue-db import-csv`: a good catalogue arrives byte for byte,
# in Latin-1 whatever the encoding of its files; a bad one (values that would
# break the page included) is refused with its file and line named, by
# `catalogue-import --check` too, and the database keeps the catalogue it had.
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"
db=catalogue_csv_import
rm -rf "${WORK:?set by CMake}"
mkdir -p "$WORK"

# shellcheck source=tests/support/catalogue_db.sh
source "$root/tests/support/catalogue_db.sh"

description_header='Codigo;Nombre;DescripcionCorta;Marca;FotoG;FotoP;Costo;PVP;IVA;Descuento;Oferta;PlazoEntrega;Stock;Ponderacion'
# folder NAME DESCRIPTION-ROWS CLASSIFICATION-ROWS: a catalogue folder (rows given with real line ends).
folder() {
  mkdir -p "$WORK/$1"
  printf '%s\r\n%s' "$description_header" "$2" >"$WORK/$1/DescripcionProductos.csv"
  printf '%s\r\n%s' 'Codigo;Seccion;Familia;Grupo' "$3" >"$WORK/$1/Productos.csv"
}
import() { "$root/scripts/catalogue-db" import-csv "$WORK/$1" --db "$db" "${@:2}" 2>"$WORK/$1.err"; }

# --- A good catalogue: quoting, Latin-1, backslashes, quotes, percent signs, 255 bytes.
long=$(printf 'x%.0s' $(seq 255))
folder good \
  $'100;"Crema ""Sol & Mar"" 10%";Piel\\seca;L\'Abeille;Si;SI;80;1.250;16;0;1.100;24 horas;5;1\r\n'$'200;B\xE1lsamo labial L\'Abeille;"a;b";Marca;No;No;;850;16;0;;;0;\r\n'"300;$long;;;NO;No;;12,50;;;;;;"$'\r\n' \
  $'100;Dermocosm\xE9tica;FD01-Protecci\xF3n solar;GD0101-Solar facial\r\n200;Dermocosm\xE9tica;FD01-Protecci\xF3n solar;GD0102-Labios\r\n'
if import good; then pass "a good catalogue loads"; else fail "a good catalogue loads: $(cat "$WORK/good.err")"; fi
expected=$'100|Crema "Sol & Mar" 10%|Piel\\seca|L\'Abeille|Si|SI|80|1.250|16|0|1.100|24 horas|5|1\n'$'200|B\xE1lsamo labial L\'Abeille|a;b|Marca|No|No||850|16|0|||0|\n'"300|$long|||NO|No||12,50||||||"
actual=$(query 'SELECT "Codigo","Nombre","DescripcionCorta","Marca","FotoG","FotoP","Costo","PVP","IVA","Descuento","Oferta","PlazoEntrega","Stock","Ponderacion" FROM "DescripcionProductos" ORDER BY "Codigo"')
if [[ $actual == "$expected" ]]; then
  pass "every description value arrives byte for byte"
else
  fail "description values differ:"$'\n'"$actual"$'\n'"expected:"$'\n'"$expected"
fi
actual=$(query 'SELECT codigo, seccion, familia, grupo FROM productos ORDER BY codigo, grupo')
expected=$'100|Dermocosm\xE9tica|FD01-Protecci\xF3n solar|GD0101-Solar facial\n200|Dermocosm\xE9tica|FD01-Protecci\xF3n solar|GD0102-Labios'
if [[ $actual == "$expected" ]]; then pass "every classification arrives byte for byte"; else fail "classifications differ: $actual"; fi
snapshot=$(query 'SELECT md5(string_agg(d::text, chr(10) ORDER BY d."Codigo")) FROM "DescripcionProductos" d')$(query 'SELECT count(*) FROM productos')

# --- Bad catalogues: each refused, naming file and line; nothing half-loaded.
bad() {  # bad NAME EXPECTED-MESSAGE
  "$CATALOGUE_IMPORT" --check "$WORK/$1" >"$WORK/$1.out" 2>/dev/null
  local status=$?
  if [[ $status != 1 || -s $WORK/$1.out ]]; then
    fail "$1: catalogue-import --check answered $status, writing $(wc -c <"$WORK/$1.out") bytes"
  fi
  if import "$1"; then
    fail "$1: loaded, but should have been refused"
  elif ! grep -qF -- "$2" "$WORK/$1.err"; then
    fail "$1: no message '$2' in: $(cat "$WORK/$1.err")"
  else
    pass "$1 refused: $2"
  fi
  local now
  now=$(query 'SELECT md5(string_agg(d::text, chr(10) ORDER BY d."Codigo")) FROM "DescripcionProductos" d')$(query 'SELECT count(*) FROM productos')
  if [[ $now == "$snapshot" ]]; then pass "$1 left the database unchanged"; else fail "$1 changed the database"; fi
}
good_classification=$'100;S;FD01-F;GD0101-G\r\n'
folder columns $'100;A;;M;No;No;1;2;3;4;;;;\r\n200;B;;M;No;No;1;2;3;4\r\n' "$good_classification"
bad columns "error: DescripcionProductos.csv line 3: 10 values, but the header names 14 columns"
folder toolong "100;$long"$'x;;M;No;No;1;2;3;4;;;;\r\n' "$good_classification"
bad toolong "error: DescripcionProductos.csv line 2: Nombre is 256 bytes long; at most 255 are allowed"
folder utf8 $'100;B\xC3\xA1lsamo 5 \xE2\x82\xAC;;M;No;No;1;2;3;4;;;;\r\n' "$good_classification"
bad utf8 "error: DescripcionProductos.csv line 2: the character U+20AC at column 15 has no Latin-1 form"
folder cp1252 $'100;A;;M;No;No;1;2;3;4;;;;\r\n' $'100;S;FD01-F;GD0101-G \x96 H\r\n'
bad cp1252 "error: Productos.csv line 2: the character U+2013 (Windows-1252 byte 0x96) at column 23 has no Latin-1 form"
folder repeated $'100;A;;M;No;No;1;2;3;4;;;;\r\n100;B;;M;No;No;1;2;3;4;;;;\r\n' "$good_classification"
bad repeated "error: DescripcionProductos.csv line 3: Codigo 100 is already on line 2"
folder blanks $'764918;A;;M;No;No;1;2;3;4;;;;\r\n 764918;B;;M;No;No;1;2;3;4;;;;\r\n' "$good_classification"
bad blanks 'error: DescripcionProductos.csv line 3: Codigo " 764918" holds a blank or invisible byte (0x20) at character 1'
folder nbsp $'764918;A;;M;No;No;1;2;3;4;;;;\r\n764918\xA0;B;;M;No;No;1;2;3;4;;;;\r\n' "$good_classification"
bad nbsp $'error: DescripcionProductos.csv line 3: Codigo "764918\xA0" holds a blank or invisible byte (0xA0) at character 7'
folder price $'100;A;;M;No;No;1;gratis;3;4;;;;\r\n' "$good_classification"
bad price 'error: DescripcionProductos.csv line 2: PVP "gratis" is no price the basket can read'
folder unknown $'100;A;;M;No;No;1;2;3;4;;;;\r\n' $'100;S;FD01-F;GD0101-G\r\n300;S;FD01-F;GD0101-G\r\n'
bad unknown 'error: Productos.csv line 3: Codigo 300 has no row in DescripcionProductos.csv'
folder empty '' ''
bad empty "error: DescripcionProductos.csv holds no products: loading it would empty the shop"
folder missing $'100;A;;M;No;No;1;2;3;4;;;;\r\n' "$good_classification"
rm "$WORK/missing/Productos.csv"
bad missing "error: Productos.csv: cannot read"

# --- Markup the shop's pages do not accept where they put it, the tricks a
# word filter misses among it, and markup that would close or swallow the page
# around it: refused with file, line, column and what it is, unless
# --allow-scripts; the shop's markup and entities pass.
refused=(
  'Crema <img src=x onerror=alert(1)>|Nombre holds at character 7 the tag <img>'
  '<script>alert(1)</script>|Nombre holds at character 1 the tag <script>'
  '<b ONMOUSEOVER =alert(1)>Gel</b>|Nombre holds at character 4 the attribute onmouseover of <b>'
  "<iframe srcdoc=\"&lt;script&gt;parent.document.title='X'&lt;/script&gt;\"></iframe>|Nombre holds at character 1 the tag <iframe>"
  '<a href="javascript&colon;alert(1)">Gel</a>|Nombre holds at character 1 the tag <a>'
  '<base href="http://elsewhere.example/">|Nombre holds at character 1 the tag <base>'
  'Gel </form>|Nombre holds at character 5 the end tag </form>, whose start tag is not in the value'
  '<b>Gel|Nombre holds at character 1 the tag <b>, which the value does not close'
)
for case in "${refused[@]}"; do
  value=${case%%|*}
  folder script $'100;A;;M;No;No;1;2;3;4;;;;\r\n'"200;\"${value//\"/\"\"}\";;M;No;No;1;2;3;4;;;;"$'\r\n' "$good_classification"
  bad script "error: DescripcionProductos.csv line 3: ${case#*|}"
done
if import script --allow-scripts; then
  actual=$(query 'SELECT "Nombre" FROM "DescripcionProductos" WHERE "Codigo" = '"'200'")
  if [[ $actual == "$value" ]]; then
    pass "--allow-scripts loads the value as written"
  else
    fail "--allow-scripts loaded '$actual'"
  fi
else
  fail "--allow-scripts still refused: $(cat "$WORK/script.err")"
fi
markup='Crema &copy; <b>Sol</b> &amp; <i>Mar</i><br>onerror=1 <FONT size=2>Sol</FONT> 10% < 20'
folder markup "100;\"${markup//\"/\"\"}\";\"<font color=\"\"#58BACC\"\">Nuevo</font>\";M;No;No;1;2;3;4;;;;"$'\r\n' "$good_classification"
if import markup; then
  actual=$(query 'SELECT "Nombre" FROM "DescripcionProductos"')
  if [[ $actual == "$markup" ]]; then pass "entities and simple markup load as written"; else fail "markup loaded as '$actual'"; fi
else
  fail "entities and simple markup refused: $(cat "$WORK/markup.err")"
fi
if import unknown --allow-unknown-codes; then
  expect "--allow-unknown-codes loads the classification of an unknown product" \
    test "$(query "SELECT count(*) FROM productos WHERE codigo = '300'")" = 1
else
  fail "--allow-unknown-codes still refused: $(cat "$WORK/unknown.err")"
fi
# A UTF-8 export is stored in Latin-1; --encoding reads it as another encoding.
folder utf8good $'100;B\xC3\xA1lsamo \xC3\x91\xC2\xBA 5;;M;No;No;1;2;3;4;;;;\r\n' "$good_classification"
if import utf8good; then
  expect "a UTF-8 catalogue is stored in Latin-1" test "$(query 'SELECT "Nombre" FROM "DescripcionProductos"')" = $'B\xE1lsamo \xD1\xBA 5'
else
  fail "a UTF-8 catalogue was refused: $(cat "$WORK/utf8good.err")"
fi
folder utf8aslatin1 $'100;B\xC3\xA1lsamo;;M;No;No;1;2;3;4;;;;\r\n' "$good_classification"
if import utf8aslatin1 --encoding latin1; then
  expect "--encoding latin1 reads the UTF-8 bytes as Latin-1" \
    test "$(query 'SELECT "Nombre" FROM "DescripcionProductos"')" = $'B\xC3\xA1lsamo'
else
  fail "--encoding latin1 refused the catalogue: $(cat "$WORK/utf8aslatin1.err")"
fi
if import empty --allow-empty; then
  expect "--allow-empty loads an empty catalogue" test "$(query 'SELECT count(*) FROM "DescripcionProductos"')" = 0
else
  fail "--allow-empty still refused: $(cat "$WORK/empty.err")"
fi

# --- The descriptions are stored in the order of the search's sorted read
# (FotoP descending, then Nombre; equal keys in file order), and the planner's
# statistics describe the new contents.
folder order $'50;B;;M;No;No;1;2;3;4;;;;\r\n20;A;;M;Si;Si;1;2;3;4;;;;\r\n10;B;;M;No;No;1;2;3;4;;;;\r\n40;A;;M;No;No;1;2;3;4;;;;\r\n30;B;;M;No;No;1;2;3;4;;;;\r\n' \
  $'50;S;F;G\r\n20;S;F;G\r\n10;S;F;G\r\n40;S;F;G\r\n30;S;F;G\r\n'
if import order; then
  actual=$(query "SELECT string_agg(\"Codigo\", ',' ORDER BY ctid) FROM \"DescripcionProductos\"")
  if [[ $actual == 20,40,50,10,30 ]]; then
    pass "descriptions stored in the sorted read's order, ties in file order"
  else
    fail "descriptions stored as $actual"
  fi
  actual=$(query "SELECT string_agg(relname || '=' || reltuples, ',' ORDER BY relname) FROM pg_class WHERE relname IN ('DescripcionProductos', 'productos')")
  if [[ $actual == DescripcionProductos=5,productos=5 ]]; then
    pass "the import leaves fresh planner statistics"
  else
    fail "planner statistics after the import: $actual"
  fi
else
  fail "the order catalogue was refused: $(cat "$WORK/order.err")"
fi

finish
