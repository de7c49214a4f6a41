#!/usr/bin/env bash
# A catalogue import on the primary reaches both standbys by streaming
# replication: searches there find the new catalogue, never half of one (a
# load runs through the import), and the lag is measured.
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"

# The new catalogue: every "Crema" becomes "Crema Nueva", so the page of
# 'crema' changes in every product row, and a half-loaded catalogue (emptied,
# or one table only) would give a page that is neither the old nor the new.
mkdir -p "$work/new"
cp "$root/demo/catalogue/Productos.csv" "$work/new/"
sed 's/Crema /Crema Nueva /g' "$root/demo/catalogue/DescripcionProductos.csv" >"$work/new/DescripcionProductos.csv"
query="TextoABuscar=crema&NumeroPagina=1"
# replayed MEMBER LSN: whether standby MEMBER has replayed the primary's WAL up to LSN.
replayed() { [[ $(member_psql "$1" -c "SELECT pg_last_wal_replay_lsn() >= '$2'") == t ]]; }
direct_page "$query" "$work/old" || fail "direct run against the primary"

during=()
for _ in {1..100}; do during+=("$query"); done
load "$work/during" 4 "${during[@]}" &
loader=$!
wait_answered "$work/during" 20
$cluster import-csv "$work/new" || fail "the import on the primary"
imported=$(now_ms)
lsn=$(member_psql primary -c 'SELECT pg_current_wal_lsn()')
declare -A lag=()
# both_replayed: records each standby's lag when it has replayed the import.
both_replayed() {
  local member
  for member in standby1 standby2; do
    if [[ -z ${lag[$member]:-} ]] && replayed "$member" "$lsn"; then
      lag[$member]=$(($(now_ms) - imported))
    fi
  done
  ((${#lag[@]} == 2))
}
wait_until --every 0.005 30 "both standbys to replay the import" both_replayed
for member in standby1 standby2; do
  expect "$member replayed the import (seen ${lag[$member]:-never} ms after the import returned)" test -n "${lag[$member]:-}"
done
member_psql primary -c "SELECT s.slot_name, r.replay_lag FROM pg_stat_replication r JOIN pg_replication_slots s ON s.active_pid = r.pid ORDER BY 1" | sed 's/^/  primary reports lag: /'
wait "$loader"
direct_page "$query" "$work/new-page" || fail "direct run against the primary after the import"
expect "the import changed the page" test "$(cmp -s "$work/old" "$work/new-page" || echo changed)" = changed

old=0 new=0 other=0
while read -r i code exit_code; do
  if [[ $code/$exit_code != 200/0 ]]; then other=$((other + 1))
  elif cmp -s "$work/during/$i" "$work/old"; then old=$((old + 1))
  elif cmp -s "$work/during/$i" "$work/new-page"; then new=$((new + 1))
  else other=$((other + 1)); fi
done <"$work/during/results"
expect "searches during the import saw the old ($old) or the new ($new) catalogue, never anything else ($other)" \
  test "$other" = 0 -a "$((old + new))" = 100

# Once both standbys have replayed it, every search through the balancer finds
# the new catalogue (the load above may have ended before that).
after=()
for _ in {1..8}; do after+=("$query"); done
load "$work/after" 4 "${after[@]}"
new_after=0
for i in {1..8}; do cmp -s "$work/after/$i" "$work/new-page" && new_after=$((new_after + 1)); done
expect "searches after the import see the new catalogue ($new_after of 8)" test "$new_after" = 8

# Each standby, searched directly, has the new catalogue.
for member in standby1 standby2; do
  direct_page "TextoABuscar=nueva&NumeroPagina=1" "$work/$member" "$member" || fail "direct run on $member"
  expect "$member finds the new products" grep -qa 'Crema Nueva' "$work/$member"
done

# The sample catalogue again, for whatever runs next.
$cluster import-csv "$root/demo/catalogue" || fail "reloading the sample catalogue"
lsn=$(member_psql primary -c 'SELECT pg_current_wal_lsn()')
for member in standby1 standby2; do
  wait_until --every 0.01 10 "$member to replay the reload" replayed "$member" "$lsn"
done
direct_page "$query" "$work/again" standby2
expect "the standbys have the sample catalogue again" cmp -s "$work/again" "$work/old"
finish
