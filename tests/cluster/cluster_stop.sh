#!/usr/bin/env bash
# Stops the tests' cluster and checks that every part of it has ended.
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"
"$cluster" stop
read_env parts "$cluster" env
still=$(for key in "${!parts[@]}"; do [[ $key != *_STATE || ${parts[$key]} != running ]] || echo "${key%_STATE}"; done)
if [[ -n $still ]]; then
  echo "FAIL: still running after scripts/cluster stop: ${still//$'\n'/ }"
  exit 1
fi
echo "every part of the cluster has stopped"
# The tests make searches fail on purpose, so the programs' standard error is
# not empty; but no sanitizer may have reported anything there.
if grep -qaE 'Sanitizer|runtime error:' "$CLUSTER_HOME"/web{1,2}/cgi-stderr.log; then
  # The report, without the program's own "tesmer.exe: ..." lines.
  grep -ahv '^tesmer.exe: ' "$CLUSTER_HOME"/web{1,2}/cgi-stderr.log | symbolized
  echo "FAIL: a sanitizer reported on the program's standard error"
  exit 1
fi
