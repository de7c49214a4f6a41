#!/usr/bin/env bash
# Runs the browser test against the tests' demo shop:
#   shop_browser_test.sh SOURCE_FOLDER WORK_FOLDER SCREENSHOT
# playwright-core comes from npm (`npm ci` in WORK_FOLDER, skipped while the
# lock file is unchanged); the browser is Debian's /usr/bin/chromium, never a
# downloaded one.
set -euo pipefail
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"
read_shop || exit 1
source_folder=$1 npm_folder=$2 screenshot=$3
[[ -x /usr/bin/chromium ]] || { echo "/usr/bin/chromium is missing: run scripts/install-deps"; exit 1; }

mkdir -p "$npm_folder"
if ! cmp -s "$source_folder/package-lock.json" "$npm_folder/package-lock.json" || [[ ! -d $npm_folder/node_modules/playwright-core ]]; then
  cp "$source_folder/package.json" "$source_folder/package-lock.json" "$npm_folder/"
  (cd "$npm_folder" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
# The test imports playwright-core from the folder it is in.
cp "$source_folder/shop.test.mjs" "$npm_folder/"
cd "$npm_folder"
SHOP_URL=$shop_url SCREENSHOT=$screenshot node --test shop.test.mjs
