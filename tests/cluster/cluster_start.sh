#!/usr/bin/env bash
# Starts the tests' cluster: this build's program, a fresh primary with the
# sample catalogue, two standbys, two poolers, two web servers, HAProxy and the
# monitoring on free ports. The ports go to $CLUSTER_HOME/ports.env for the
# tests.
set -euo pipefail
# shellcheck source=scripts/lib/lib.sh
source "$(dirname "$0")/../../scripts/lib/lib.sh"

# with_ports COMMAND...: runs COMMAND with the ports of ports.env in its environment.
with_ports() {
  # shellcheck source=/dev/null  # written below
  (set -a && source "$CLUSTER_HOME/ports.env" && "$@")
}

# A cluster left running by an interrupted run goes first.
if [[ -f ${CLUSTER_HOME:?set by CMake}/ports.env ]]; then
  with_ports "$root/scripts/cluster" stop || true
fi
rm -rf "$CLUSTER_HOME"
mkdir -p "$CLUSTER_HOME"

# Another process may take a port between the check and the bind.
for _ in 1 2 3; do
  cat >"$CLUSTER_HOME/ports.env" <<PORTS
CLUSTER_PORT=$(free_port)
CLUSTER_HTTPS_PORT=$(free_port)
CLUSTER_WEB1_PORT=$(free_port)
CLUSTER_WEB2_PORT=$(free_port)
CLUSTER_METRICS_PORT=$(free_port)
CLUSTER_PROMETHEUS_PORT=$(free_port)
CLUSTER_BLACKBOX_PORT=$(free_port)
CLUSTER_POOLER1_EXPORTER_PORT=$(free_port)
CLUSTER_POOLER2_EXPORTER_PORT=$(free_port)
CLUSTER_PRIMARY_EXPORTER_PORT=$(free_port)
CLUSTER_STANDBY1_EXPORTER_PORT=$(free_port)
CLUSTER_STANDBY2_EXPORTER_PORT=$(free_port)
PORTS
  if with_ports "$root/scripts/cluster" start --no-build; then
    # The end of the clean start: its monitoring has evaluated the alert
    # rules on the cluster as it now runs (cluster_monitoring looks back).
    date +%s >"$CLUSTER_HOME/started-at"
    exit 0
  fi
  with_ports "$root/scripts/cluster" stop || true
done
exit 1
