#!/usr/bin/env bash
# Both standbys down: no search can reach the catalogue, and each says so at
# once (503 with the database-down line) instead of waiting in the poolers'
# queue; one standby started again, whole pages come back without restarting
# anything else. The times are measured and shown, not asserted.
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"
prepare_expected
whole_load warm-up 8 8

# slowest URL: the time of the slowest of 8 searches for URL at once, in seconds.
slowest() {
  local urls
  mapfile -t urls < <(for _ in {1..8}; do echo "$1?TextoABuscar=crema&NumeroPagina=1"; done)
  curl -s --no-progress-meter --parallel --parallel-max 8 -o /dev/null -w '%{time_total}\n' "${urls[@]}" |
    sort -n | tail -n 1
}

$cluster catalogue-db standby1 stop
$cluster catalogue-db standby2 stop
# Right after the stop, straight to a web server (HAProxy may not have taken
# it out yet): the program answers 503 with the database-down line at once,
# instead of waiting in its pooler's queue; then through HAProxy, before and
# after it has taken both web servers out (its own 503 is the same answer,
# with the same headers).
web1=http://127.0.0.1:${parts[WEB1_PORT]}/tienda/tesmer.exe
for round in "straight to web1" "through HAProxy" "web servers out"; do
  url=$base
  case $round in
    "straight to web1") url=$web1 ;;
    "web servers out") wait_state web1 DOWN >/dev/null; wait_state web2 DOWN >/dev/null ;;
  esac
  folder=$work/down-${round// /-}
  base=$url load_cycle "$folder" 8 16
  expect "$round: all 16 searches answered 503 with the database-down line ($(summarise "$folder" | tr '\n' ' '))" \
    test "$(summarise "$folder")" = "16 503/0/down"
  pass "$round: measured: the slowest of 8 more searches answered in $(slowest "$url") s"
done
# HAProxy's own answer carries the headers of the shop's pages, each once.
curl -s -o /dev/null -D "$work/own.headers" "$base?${load_queries[0]}"
for header in strict-transport-security content-security-policy x-frame-options x-content-type-options referrer-policy; do
  expect "web servers out: HAProxy's own 503 has $header once" test "$(grep -ci "^$header:" "$work/own.headers")" = 1
done

# One standby back: whole pages again, with nothing else restarted.
$cluster catalogue-db standby1 start >/dev/null
started=$(now_ms)
recovered=""
# whole_again: whether a search answers the whole page again; notes when.
whole_again() {
  [[ $(curl -s --max-time 10 -o "$work/again" -w '%{http_code}' "$base?${load_queries[0]}") == 200 ]] &&
    cmp -s "$work/again" "$work/expected/0" && recovered=$(($(now_ms) - started))
}
wait_until 30 "whole pages again" whole_again
expect "standby1 started again: whole pages again (measured: ${recovered:-never} ms after it was ready)" test -n "$recovered"
whole_load "standby1 alone" 16 8
$cluster catalogue-db standby2 start >/dev/null
back_up standby2
back_up web1
back_up web2
whole_load "both standbys again" 16 8
finish
