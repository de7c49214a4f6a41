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

declare -A demo
read_env demo "$root/scripts/demo" env
"$root/scripts/demo" stop
case ${WEB_SERVER:-lighttpd} in
  # mod_cgid writes the program's standard error into the server's error
  # log, between Apache's own "[date] [module:level] ..." messages; its own
  # reports about running the program ([cgid:...]) count too.
  apache)
    apache_line='^\[[A-Z][a-z][a-z] [A-Z][a-z][a-z] [ 0-9][0-9] [0-9:.]* [0-9]*\] \['
    written=$(grep -av "$apache_line" "$DEMO_HOME/error.log"; grep -a "${apache_line}cgid:" "$DEMO_HOME/error.log") || true
    ;;
  *) written=$(cat "${demo[PROGRAM_STDERR]:-$DEMO_HOME/cgi-stderr.log}") ;;
esac
if [[ -n $written ]]; then
  echo "FAIL: the program wrote on its standard error during the shop tests (${WEB_SERVER:-lighttpd}):"
  printf '%s\n' "$written" | symbolized
  exit 1
fi
echo "the program wrote nothing on its standard error"
