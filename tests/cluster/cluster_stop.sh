#!/usr/bin/env bash
# Stops the tests' cluster and checks that every part of it has ended.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
set -a
source "$CLUSTER_HOME/ports.env"
set +a
"$root/scripts/cluster" stop
status=$("$root/scripts/cluster" status)
echo "$status"
if grep -v 'not running' <<<"$status" | grep -qw running; then
  echo "FAIL: something still runs after scripts/cluster stop"
  exit 1
fi
echo "every part of the cluster has stopped"
# The tests make searches fail on purpose, so the programs' standard error is
# not empty; but no sanitizer may have reported anything there.
if grep -aE 'Sanitizer|runtime error:' "$CLUSTER_HOME"/web{1,2}/cgi-stderr.log; then
  echo "FAIL: a sanitizer reported on the program's standard error"
  exit 1
fi
