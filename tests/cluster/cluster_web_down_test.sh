#!/usr/bin/env bash
# A web server stopped in the middle of a load: until HAProxy's health check
# notices, a search may fail, but only as an HTTP error (or a cut transfer),
# never as a wrong page; once it has noticed, no search fails; started again,
# the web server takes searches again.
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"
prepare_expected

whole_load warm-up 8 8

# web1's lighttpd is ended when a quarter of the load has been answered.
load_cycle "$work/during" 8 120 &
loader=$!
wait_answered "$work/during" 30
$cluster demo web1 stop
wait "$loader"
summary=$(summarise "$work/during")
awk '{ print "  during: " $0 }' <<<"$summary"
# An answer of 200 with a complete transfer must be the whole page; anything
# else must be an HTTP error status or a transfer curl reports as failed.
expect "during: no wrong page (every complete 200 answer is whole)" \
  test -z "$(grep -E '^[0-9]+ 200/0/' <<<"$summary" | grep -v '/whole$')"
expect "during: most searches whole" test "$(awk '$2 == "200/0/whole" { print $1 }' <<<"$summary")" -ge 100

if noticed=$(wait_state web1 DOWN); then pass "HAProxy took web1 out ($noticed after the load)"; else fail "HAProxy never took web1 out"; fi
whole_load "web1 down" 24 8

$cluster demo web1 start --background --no-build >/dev/null
if took=$(wait_state web1 UP); then pass "HAProxy took web1 back ($took)"; else fail "HAProxy never took web1 back"; fi
before=$(server_sessions web1)
whole_load "web1 back" 16 8
expect "web1 serves again" test "$(server_sessions web1)" -gt "$before"
finish
