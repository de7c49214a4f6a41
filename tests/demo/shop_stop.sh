#!/usr/bin/env bash
# Stops the tests' demo shop. The program must not have written anything on
# its standard error meanwhile: under the sanitizers that is where a report
# would be, otherwise it is a failure the page did not show.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

"$root/scripts/demo" stop
log=$DEMO_HOME/cgi-stderr.log
if [[ -s $log ]]; then
  echo "FAIL: the program wrote on its standard error during the shop tests ($log):"
  cat "$log"
  exit 1
fi
echo "the program wrote nothing on its standard error"
