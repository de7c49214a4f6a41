#!/usr/bin/env bash
# The HAProxy of the edge node holding the shop's address killed (kill -9) in
# the middle of a load: keepalived gives the address to the other node. A
# search in flight on the dead node, or sent to the address while it moves,
# fails as a connection failure (refused, reset, cut), never as a page that
# looks whole and is not; shoppers who retry a failed connection once, 1 s
# later, lose no search. The other node then serves the shop as the first did
# (HTTPS, the redirect, HSTS, its checks, its metrics), and the killed node,
# started again under load, does not take the address back. The time the move
# took is shown, not asserted (scripts/bench-cluster failover measures it).
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"
prepare_expected
whole_load warm-up 8 8

old=$(holder) || { fail "no edge node holds the shop's address"; finish; }
new=$((3 - old))
shoppers "$work/kill" 8 20 "$base" "${load_queries[@]}" &
loader=$!
wait_until --every 0.05 60 "30 searches" at_least 30 shoppers_ended "$work/kill"
killed=$(now_ms)
kill -9 "${parts[EDGE${old}_HAPROXY_PID]}"
moved=""
holds_new() { [[ $(holder) == "$new" ]] && moved=$(($(now_ms) - killed)); }
wait_until --every 0.02 30 "node $new to hold the shop's address" holds_new
wait "$loader"
expect "edge node $new holds the shop's address after node $old's HAProxy was killed (measured: ${moved:-never} ms)" \
  test -n "$moved"
read -r failed lost wrong _ <<<"$(shoppers_verdicts "$work/kill" "$work/expected")"
pass "measured: $failed of 160 searches failed their first try as a connection (refused, reset or cut)"
expect "no answer was anything but the whole page ($wrong)" test "$wrong" = 0
expect "shoppers who retry once, 1 s later, lost no search ($lost)" test "$lost" = 0

# The other node serves the shop as the first did.
read_env parts "$cluster" env
whole_load "node $new" 16 8
expect "node $new: HTTPS answers carry HSTS" \
  test "$(fetch hsts "$base?${load_queries[0]}")/$(header hsts Strict-Transport-Security)" = 200/max-age=63072000
expect "node $new: HTTP redirects to the same path and query over HTTPS" \
  test "$(fetch redirect "${parts[HTTP_URL]}tienda/tesmer.exe?a=1")/$(header redirect Location)" = \
  "308/${parts[URL]}tienda/tesmer.exe?a=1"
expect "node $new: its checks see both web servers up" test "$(server_state web1)/$(server_state web2)" = UP/UP
expect "node $new: its exporter answers on its own address" \
  grep -q '^haproxy_backend_active_servers{proxy="web"} 2' <(curl -s --max-time 5 "${parts[EDGE${new}_METRICS_URL]}")

# Node $old back (scripts/cluster start starts what is not running) while
# shoppers search: the address stays on node $new the whole time.
shoppers "$work/back" 8 30 "$base" "${load_queries[@]}" &
loader=$!
elsewhere=0
watch_holder() { [[ $(holder) == "$new" ]] || elsewhere=$((elsewhere + 1)); [[ -f $work/back.done ]]; }
(
  "$cluster" start --no-build >/dev/null 2>&1
  sleep 2
  touch "$work/back.done"
) &
wait_until --every 0.05 120 "node $old to start again" watch_holder
wait
read_env parts "$cluster" env
expect "node $old runs its HAProxy and keepalived again" \
  test "${parts[EDGE${old}_HAPROXY_STATE]}/${parts[EDGE${old}_KEEPALIVED_STATE]}" = running/running
expect "the address stayed on node $new while node $old came back ($elsewhere samples elsewhere)" test "$elsewhere" = 0
read -r failed lost wrong _ <<<"$(shoppers_verdicts "$work/back" "$work/expected")"
expect "while node $old came back, all 240 searches answered whole at the first try ($failed failed, $wrong not whole)" \
  test "$failed/$wrong" = 0/0
finish
