#!/usr/bin/env bash
# A web server stopped in the middle of a load: until HAProxy's health check
# notices, a search may fail, but only as an HTTP error (or a cut transfer),
# never as a wrong page; once it has noticed, no search fails; started again,
# the web server takes searches again.
source "$(dirname "$0")/cluster_lib.sh"
prepare_expected

whole_load() {  # whole_load NAME REQUESTS CONCURRENCY
  load "$work/$1" "$3" $(load_list "$2")
  expect "$1: all $2 searches answered 200 and whole ($(summarise "$work/$1" | tr '\n' ' '))" \
    test "$(summarise "$work/$1")" = "$2 200/0/whole"
}

whole_load warm-up 8 8

# web1's lighttpd is ended when a quarter of the load has been answered.
load "$work/during" 8 $(load_list 120) &
loader=$!
for _ in $(seq 600); do (($(answered "$work/during") >= 30)) && break; sleep 0.05; done
$cluster demo web1 stop
wait "$loader"
summary=$(summarise "$work/during")
echo "$summary" | sed 's/^/  during: /'
# An answer of 200 with a complete transfer must be the whole page; anything
# else must be an HTTP error status or a transfer curl reports as failed.
expect "during: no wrong page (every complete 200 answer is whole)" \
  test -z "$(grep -E '^[0-9]+ 200/0/' <<<"$summary" | grep -v '/whole$')"
expect "during: most searches whole" test "$(awk '$2 == "200/0/whole" { print $1 }' <<<"$summary")" -ge 100

noticed=$(wait_state web1 DOWN) && pass "HAProxy took web1 out ($noticed after the load)" || fail "HAProxy never took web1 out"
whole_load "web1 down" 24 8

$cluster demo web1 start --background --no-build >/dev/null
took=$(wait_state web1 UP) && pass "HAProxy took web1 back ($took)" || fail "HAProxy never took web1 back"
before=$(server_sessions web1)
whole_load "web1 back" 16 8
expect "web1 serves again" test "$(server_sessions web1)" -gt "$before"
finish
