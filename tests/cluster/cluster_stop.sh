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
