#!/usr/bin/env bash
# Stops one of the tests' demo shops (WEB_SERVER names its web server). The
# program must not have written anything on its standard error meanwhile:
# under the sanitizers that is where a report would be, otherwise it is a
# failure the page did not show.
set -euo pipefail
# shellcheck source=scripts/lib/lib.sh
source "$(dirname "$0")/../../scripts/lib/lib.sh"
# shellcheck source=tests/support/shop.sh
source "$root/tests/support/shop.sh"

"$root/scripts/demo" stop
written=$("${WEB_SERVER:-lighttpd}_program_stderr" "$DEMO_HOME")
if [[ -n $written ]]; then
  echo "FAIL: the program wrote on its standard error during the shop tests (${WEB_SERVER:-lighttpd}):"
  printf '%s\n' "$written" | symbolized
  exit 1
fi
echo "the program wrote nothing on its standard error"
