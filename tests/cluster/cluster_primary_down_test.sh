#!/usr/bin/env bash
# The primary down: searches go on from the standbys, and a catalogue import
# is refused with a message that says why; started again, the standbys
# stream from it again.
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"
prepare_expected

$cluster catalogue-db primary stop
load_cycle "$work/searches" 8 24
expect "with the primary down, all 24 searches are whole ($(summarise "$work/searches" | tr '\n' ' '))" \
  test "$(summarise "$work/searches")" = "24 200/0/whole"

$cluster import-csv "$root/demo/catalogue" >"$work/import.out" 2>&1
status=$?
sed 's/^/  import: /' "$work/import.out"
expect "scripts/cluster import-csv is refused" test "$status" != 0
expect "... saying the primary is not running" grep -q 'the primary is not running: catalogue updates are refused' "$work/import.out"
expect "... before loading anything" test "$(grep -c 'catalogue-import:' "$work/import.out")" = 0
$cluster catalogue-db primary import-csv "$root/demo/catalogue" >"$work/direct-import.out" 2>&1
status=$?
sed 's/^/  catalogue-db import: /' "$work/direct-import.out"
expect "scripts/catalogue-db import-csv on the primary is refused too" test "$status" != 0
expect "... saying its server is not running" grep -q 'the server is not running' "$work/direct-import.out"

$cluster catalogue-db primary start >/dev/null
both_streaming() {
  (($(member_psql primary -c "SELECT count(*) FROM pg_stat_replication WHERE state = 'streaming'") == 2))
}
expect "both standbys stream from the primary again" wait_until 30 "both standbys to stream" both_streaming
finish
