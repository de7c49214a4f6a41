#!/usr/bin/env bash
# Runs the browser test against the tests' demo shop:
#   shop_browser_test.sh SOURCE_FOLDER WORK_FOLDER SCREENSHOT
# playwright-core comes from npm into WORK_FOLDER (tests/support/browser.sh);
# the browser is Debian's /usr/bin/chromium, never a downloaded one.
#
# Besides the sample's pages, the test reads a results page of the catalogue
# that holds every kind of markup the catalogue import accepts
# (tests/catalogue_import/fixtures/markup_catalogue): loaded into a database of
# its own, searched by this build's program run as the web server runs it, and
# put beside the program in the running shop, so that the browser reads it
# where it reads the program's pages.
set -euo pipefail
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"
# shellcheck source=tests/support/browser.sh
source "$root/tests/support/browser.sh"
read_shop || exit 1
source_folder=$1 npm_folder=$2 screenshot=$3
browser_modules "$npm_folder"
cp "$source_folder/shop.test.mjs" "$npm_folder/"

markup_db=demo_shop_markup
markup_page=tienda/prueba-marcado.htm
trap 'rm -rf "$work" "${shop[SITE]:?}/$markup_page"' EXIT
CATALOGUE_IMPORT=$BUILD_DIR/catalogue_import/catalogue-import "$root/scripts/catalogue-db" import-csv \
  "$root/tests/catalogue_import/fixtures/markup_catalogue" --db "$markup_db" >/dev/null
odbcini=$("$root/scripts/catalogue-db" odbcini "$markup_db")
run_program "${shop[SITE]}/tienda" "$ODBCSYSINI" "$odbcini" 'TextoABuscar=prueba&NumeroPagina=1' \
  "$BUILD_DIR/tesmer.exe" >"$work/markup.response"
page_body "$work/markup.response" "${shop[SITE]}/$markup_page" || { echo "no results page of the markup catalogue"; exit 1; }

cd "$npm_folder"
SHOP_URL=$shop_url SCREENSHOT=$screenshot MARKUP_PAGE=$markup_page node --test shop.test.mjs
