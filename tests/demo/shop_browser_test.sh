#!/usr/bin/env bash
# Runs the browser test against the tests' demo shop:
#   shop_browser_test.sh SOURCE_FOLDER WORK_FOLDER SCREENSHOT
# playwright-core comes from npm into WORK_FOLDER (tests/support/browser.sh);
# the browser is Debian's /usr/bin/chromium, never a downloaded one.
set -euo pipefail
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"
# shellcheck source=tests/support/browser.sh
source "$root/tests/support/browser.sh"
read_shop || exit 1
source_folder=$1 npm_folder=$2 screenshot=$3
browser_modules "$npm_folder"
cp "$source_folder/shop.test.mjs" "$npm_folder/"
cd "$npm_folder"
SHOP_URL=$shop_url SCREENSHOT=$screenshot node --test shop.test.mjs
