#!/usr/bin/env bash
# The sample catalogue as a shop's spreadsheet may export it, in UTF-8 (with
# and without a byte order mark) and in Windows-1252, made here from the
# Latin-1 original with iconv: catalogue-import guesses each encoding from the
# whole file and writes the load script of the original, byte for byte, so the
# database and every search page are the same; shop-pages makes the same
# pages. --encoding reads a file as the encoding it names.
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"
sample=$root/demo/catalogue

"$CATALOGUE_IMPORT" "$sample" >"$work/latin1.sql" 2>"$work/latin1.err" || fail "the sample loads: $(cat "$work/latin1.err")"
"$SHOP_PAGES" "$sample" "$work/latin1-site" 2>/dev/null || fail "shop-pages makes the sample's pages"

# export NAME ICONV-ENCODING [BOM]: the sample in that encoding, in $work/NAME.
export_sample() {
  mkdir -p "$work/$1"
  local file
  for file in DescripcionProductos.csv Productos.csv; do
    { [[ -z ${3:-} ]] || printf '\xEF\xBB\xBF'; iconv -f LATIN1 -t "$2" "$sample/$file"; } >"$work/$1/$file"
  done
}
export_sample utf8 UTF-8
export_sample utf8-bom UTF-8 bom
export_sample windows-1252 WINDOWS-1252
differ() { ! cmp -s "$1" "$2"; }
expect "the UTF-8 export differs from the original" differ "$sample/Productos.csv" "$work/utf8/Productos.csv"

# same_script NAME [OPTION...]: the export NAME gives the original's load script.
same_script() {
  local name=$1
  shift
  if ! "$CATALOGUE_IMPORT" "$@" "$work/$name" >"$work/$name.sql" 2>"$work/$name.err"; then
    fail "$name $*: refused: $(cat "$work/$name.err")"
  elif cmp -s "$work/latin1.sql" "$work/$name.sql"; then
    pass "$name $*: the original's load script"
  else
    fail "$name $*: another load script"
  fi
}
same_script utf8
expect "the UTF-8 export is said to be read as UTF-8" \
  grep -qF 'note: DescripcionProductos.csv is read as UTF-8 (guessed from the whole file' "$work/utf8.err"
same_script utf8-bom
same_script utf8 --encoding utf-8
same_script windows-1252
same_script windows-1252 --encoding windows-1252
if "$CATALOGUE_IMPORT" --check "$work/utf8" >"$work/check.out" 2>/dev/null && [[ ! -s $work/check.out ]]; then
  pass "--check accepts the UTF-8 export and writes nothing"
else
  fail "--check of the UTF-8 export"
fi

# Read as Latin-1, the UTF-8 export holds bytes Latin-1 has no character for
# (the second byte of "Ó" is 0x93).
"$CATALOGUE_IMPORT" --encoding latin1 "$work/utf8" >/dev/null 2>"$work/as-latin1.err"
expect "--encoding latin1 reads the UTF-8 export as Latin-1, and refuses it" \
  grep -q '^error: DescripcionProductos.csv line [0-9]*: byte 0x[89][0-9A-F] at column [0-9]* is no Latin-1 character' \
  "$work/as-latin1.err"

if "$SHOP_PAGES" "$work/utf8" "$work/utf8-site" 2>/dev/null; then
  expect "shop-pages makes the same pages from the UTF-8 export" diff -r "$work/latin1-site" "$work/utf8-site"
else
  fail "shop-pages refused the UTF-8 export"
fi
finish
