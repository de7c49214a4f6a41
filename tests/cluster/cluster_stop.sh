#!/usr/bin/env bash
# Stops the tests' cluster and checks that every part of it has ended.
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"
# The edge's network as the running cluster names it.
edge_network="${parts[EDGE1_NAMESPACE]}|${parts[EDGE2_NAMESPACE]}|${parts[EDGE_BRIDGE]}|${parts[EDGE_BRIDGE]%-br}-e|${parts[EDGE_SUBNET]}"
"$cluster" stop
read_env parts "$cluster" env
still=$(for key in "${!parts[@]}"; do [[ $key != *_STATE || ${parts[$key]} != running ]] || echo "${key%_STATE}"; done)
if [[ -n $still ]]; then
  echo "FAIL: still running after scripts/cluster stop: ${still//$'\n'/ }"
  exit 1
fi
echo "every part of the cluster has stopped"
# Nothing of the edge's network is left: its namespaces, bridge and veth pairs
# (their addresses and the subnet's route go with them).
left=$( (ip netns list; ip -o link show; ip -4 route show) | grep -E "$edge_network")
if [[ -n $left ]]; then
  echo "FAIL: the edge's network is still there after scripts/cluster stop: $left"
  exit 1
fi
echo "the edge's namespaces, links and addresses are gone"
# The tests make searches fail on purpose, so the programs' standard error is
# not empty; but no sanitizer may have reported anything there.
if grep -qaE 'Sanitizer|runtime error:' "$CLUSTER_HOME"/web{1,2}/cgi-stderr.log; then
  # The report, without the program's own "tesmer.exe: ..." lines.
  grep -ahv '^tesmer.exe: ' "$CLUSTER_HOME"/web{1,2}/cgi-stderr.log | symbolized
  echo "FAIL: a sanitizer reported on the program's standard error"
  exit 1
fi
