# The browser tests' setup (sourced after scripts/lib/lib.sh, which sets
# $root): Debian's /usr/bin/chromium, never a
# downloaded one, driven by playwright-core from npm.

# browser_modules FOLDER: installs playwright-core as tests/demo/browser's lock
# file names it into FOLDER (`npm ci`, skipped while the lock file is
# unchanged), with the tests' shared shop_frames.mjs beside it. A test file
# copied into FOLDER imports both from there.
browser_modules() {
  # shellcheck disable=SC2154  # set by scripts/lib/lib.sh
  local source_folder=$root/tests/demo/browser npm_folder=$1
  [[ -x /usr/bin/chromium ]] || { echo "/usr/bin/chromium is missing: run scripts/install-deps"; return 1; }
  mkdir -p "$npm_folder"
  if ! cmp -s "$source_folder/package-lock.json" "$npm_folder/package-lock.json" || [[ ! -d $npm_folder/node_modules/playwright-core ]]; then
    cp "$source_folder/package.json" "$source_folder/package-lock.json" "$npm_folder/"
    (cd "$npm_folder" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
  cp "$root/tests/support/shop_frames.mjs" "$npm_folder/"
}
