#!/usr/bin/env bash
# Runs the browser test against the tests' demo shop:
#   shop_browser_test.sh SOURCE_FOLDER WORK_FOLDER SCREENSHOT
# playwright-core comes from npm (`npm ci` in WORK_FOLDER, skipped while the
# lock file is unchanged); the browser is Debian's /usr/bin/chromium, never a
# downloaded one.
set -euo pipefail
source_folder=$1 work=$2 screenshot=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
status=$("$root/scripts/demo" status)
[[ $status =~ running\ at\ (http://[^ ;]+/) ]] || { echo "the demo shop is not running: $status"; exit 1; }
[[ -x /usr/bin/chromium ]] || { echo "/usr/bin/chromium is missing: run scripts/install-deps"; exit 1; }

mkdir -p "$work"
if ! cmp -s "$source_folder/package-lock.json" "$work/package-lock.json" || [[ ! -d $work/node_modules/playwright-core ]]; then
  cp "$source_folder/package.json" "$source_folder/package-lock.json" "$work/"
  (cd "$work" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
# The test imports playwright-core from the folder it is in.
cp "$source_folder/shop.test.mjs" "$work/"
cd "$work"
SHOP_URL=${BASH_REMATCH[1]} SCREENSHOT=$screenshot node --test shop.test.mjs
