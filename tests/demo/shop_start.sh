#!/usr/bin/env bash
# Starts the demo shop for the HTTP and browser tests: this build's program,
# the sample catalogue in database $DEMO_DB, the web server $WEB_SERVER on a
# free port.
set -euo pipefail
# shellcheck source=scripts/lib/lib.sh
source "$(dirname "$0")/../../scripts/lib/lib.sh"

# A shop left running by an interrupted run goes first.
"$root/scripts/demo" stop
rm -rf "$DEMO_HOME"

# Another process may take the port between the check and the server's bind.
for _ in 1 2 3; do
  if PORT=$(free_port) "$root/scripts/demo" start --background --no-build; then exit 0; fi
done
exit 1
