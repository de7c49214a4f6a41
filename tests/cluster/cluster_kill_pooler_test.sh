#!/usr/bin/env bash
# The pooler of a web server killed (kill -9) in the middle of a load: the web
# server still serves files, but its health check (a connection through that
# pooler) fails, so HAProxy takes it out; the searches that failed there
# answered 503 and were sent again to the other web server. Started again, the
# pooler and its web server are back.
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"
prepare_expected
whole_load warm-up 8 8

kill_pooler1() { kill -9 "${parts[POOLER1_PID]}"; }
failover_load "pooler 1 killed" web1 kill_pooler1

restarted=$(now_ms)
$cluster start --no-build >/dev/null 2>&1 || fail "scripts/cluster start (to start pgbouncer 1 again)"
back_up web1
pass "measured: from starting the pooler again to web1 back in the rotation: $(($(now_ms) - restarted)) ms"
whole_load "pooler 1 back" 16 8
finish
