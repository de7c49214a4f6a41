# Helpers of the cluster tests (sourced). Needs CLUSTER_HOME and BUILD_DIR; the
# cluster runs (cluster_start.sh wrote its ports).
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell_test.sh"
set -a
# shellcheck source=/dev/null  # written by cluster_start.sh
source "${CLUSTER_HOME:?set by CMake}/ports.env"
set +a
cluster=$root/scripts/cluster
# Where the parts listen (fixed while the cluster exists).
declare -A parts
read_env parts "$cluster" env || { echo "scripts/cluster env failed"; exit 1; }
# The shop's address is HTTPS; every curl of the tests trusts the cluster's
# own certificate.
base=${parts[URL]}tienda/tesmer.exe
export CURL_CA_BUNDLE=${parts[CERTIFICATE]}

# direct_page QUERY FILE [MEMBER]: the page body the program writes for QUERY,
# run directly against the data source of database server MEMBER (default: the
# primary, as the single shop reaches its database), without its Content-type
# header, to FILE.
direct_page() {
  local key=${3:-primary}
  key=${key^^}
  run_program "$CLUSTER_HOME/web1/site/tienda" "${parts[${key}_ODBCSYSINI]}" "${parts[${key}_ODBCINI]}" "$1" \
    ./tesmer.exe >"$2.cgi" || return 1
  page_body "$2.cgi" "$2" || return 1
  rm -f "$2.cgi"
}

# The edge node holding the shop's address now (1 or 2; fails when none does).
holder() {
  local n
  for n in 1 2; do
    ip -n "${parts[EDGE${n}_NAMESPACE]}" -4 -o addr show dev eth0 2>/dev/null |
      grep -qF " ${parts[SHOP_ADDRESS]}/" && { echo "$n"; return 0; }
  done
  return 1
}

# stats_socket SERVER: the statistics of the HAProxy that checks SERVER: the
# catalogue balancer for a standby, the edge node holding the shop's address
# for a web server (and for the shop's totals).
stats_socket() {
  local n
  case $1 in
    standby*) echo "${parts[STATS_SOCKET]}" ;;
    *) n=$(holder) && echo "${parts[EDGE${n}_STATS_SOCKET]}" ;;
  esac
}

# server_stat SERVER COLUMN: a column of HAProxy's statistics for server SERVER
# (web1, web2, standby1, standby2).
server_stat() {
  curl -s --max-time 2 --unix-socket "$(stats_socket "$1")" 'http://haproxy/;csv' |
    awk -F, -v s="$1" -v c="$2" '$2 == s { print $c }'
}
# What HAProxy sees of server $1: UP, DOWN, ...
server_state() { server_stat "$1" 18; }
# Sessions HAProxy has sent to server $1 so far.
server_sessions() { server_stat "$1" 8; }
# Waits up to 30 s until HAProxy sees server $1 in state $2; prints how long it took.
wait_state() {
  local start
  start=$(now_ms)
  wait_until 30 "HAProxy to see $1 $2" in_state "$1" "$2" || return 1
  echo "$(($(now_ms) - start)) ms"
}
in_state() { [[ $(server_state "$1") == "$2"* ]]; }

# load FOLDER CONCURRENCY QUERY...: parallel_load through HAProxy.
load() { parallel_load "$1" "$2" "$base" "${@:3}"; }

# wait_answered FOLDER N: waits (30 s at the most) until a load in FOLDER has N answers.
wait_answered() { wait_until --every 0.05 30 "$2 answers" at_least "$2" answered "$1"; }

# classify BODY EXPECTED: whole (the expected page), down (the database-down
# page), early (the page ended early: a strict, non-empty prefix of the
# expected page), recovered (the database-down line above the whole page: the
# data-source check failed, the record sets then connected), blank (nothing at
# all) or wrong (anything else).
classify() {
  local size expected_size message="No ha sido posible acceder a la base de datos<br>"
  if cmp -s "$1" "$2"; then echo whole; return; fi
  size=$(stat -c %s "$1")
  expected_size=$(stat -c %s "$2")
  if [[ $(<"$1") == "$message" ]]; then echo down
  elif cmp -s "$1" <(printf '%s' "$message"; cat "$2"); then echo recovered
  elif ((size == 0)); then echo blank
  elif ((size < expected_size)) && cmp -s -n "$size" "$1" "$2"; then echo early
  else echo wrong; fi
}

# The lines the program has written on its standard error on both web servers.
stderr_lines() { cat "$CLUSTER_HOME"/web{1,2}/cgi-stderr.log 2>/dev/null | wc -l; }

# Queries of the load tests and their expected pages in $work/expected/<n>.
load_queries=("TextoABuscar=crema&NumeroPagina=1" "TextoABuscar=crema&NumeroPagina=2"
  "TextoABuscar=protecci%F3n&NumeroPagina=1" "TextoABuscar=solar&NumeroPagina=1")
prepare_expected() {
  local n
  mkdir -p "$work/expected"
  for n in "${!load_queries[@]}"; do
    direct_page "${load_queries[$n]}" "$work/expected/$n" || { echo "cannot run the program directly"; exit 1; }
  done
}
# load_cycle FOLDER CONCURRENCY N: a load of N requests, cycling through load_queries.
load_cycle() {
  local i list=()
  for ((i = 0; i < $3; i++)); do list+=("${load_queries[i % ${#load_queries[@]}]}"); done
  load "$1" "$2" "${list[@]}"
}
# summarise FOLDER: counts per "code/exit/class" of the load in FOLDER, with the
# class of each answer against its expected page.
summarise() {
  local folder=$1 i code exit_code
  while read -r i code exit_code; do
    echo "$code/$exit_code/$(classify "$folder/$i" "$work/expected/$(((i - 1) % ${#load_queries[@]}))")"
  done <"$folder/results" | sort | uniq -c | sed 's/^ *//'
}

# psql as the administrator on database server $1 (primary, standby1, standby2), database torvane.
member_psql() {
  local key=${1^^}
  psql -X -q -At -h "${parts[${key}_SOCKET_FOLDER]}" -p "${parts[${key}_PORT]}" -U postgres -d torvane "${@:2}"
}

# Requests the edge node holding the shop's address has sent again to another
# web server so far.
retried_total() {
  curl -s --max-time 2 --unix-socket "$(stats_socket web)" 'http://haproxy/;csv' |
    awk -F, '$1 == "web" && $2 == "BACKEND" { print $16 + 0 }'
}

# failover_load NAME SERVER ACTION...: 120 searches through HAProxy, 8 at a
# time; ACTION runs once a quarter of them have been answered, and from then
# on the time until HAProxy sees SERVER down is measured. Every answer must be
# the whole page or, for a search that failed, 503 with the database-down line
# as its whole body; the goal is that none is anything but whole. A search
# whose data-source check met the failure while its record sets then opened
# answers the whole page below the database-down line, as such a search does;
# those are counted apart.
failover_load() {
  local name=$1 watched=$2 loader watcher retried summary not_whole below
  shift 2
  retried=$(retried_total)
  load_cycle "$work/$name" 8 120 &
  loader=$!
  wait_answered "$work/$name" 30
  "$@"
  wait_state "$watched" DOWN >"$work/$name.out" &
  watcher=$!
  wait "$loader"
  summary=$(summarise "$work/$name")
  awk -v name="$name" '{ print "  " name ": " $0 }' <<<"$summary"
  below=$(awk '$2 == "200/0/recovered" { n += $1 } END { print n + 0 }' <<<"$summary")
  not_whole=$((120 - below - $(awk '$2 == "200/0/whole" { n += $1 } END { print n + 0 }' <<<"$summary")))
  expect "$name: each answer is whole (below the database-down line too) or 503 with that line alone" \
    test -z "$(grep -vE '^[0-9]+ (200/0/(whole|recovered)|503/0/down)$' <<<"$summary")"
  expect "$name: no page that is not whole ($not_whole of 120; $below below the database-down line; HAProxy retried $(($(retried_total) - retried)))" \
    test "$not_whole" = 0
  if wait "$watcher"; then
    pass "$name: HAProxy took $watched out ($(<"$work/$name.out") after it failed)"
  else
    fail "$name: HAProxy never took $watched out"
  fi
}

# whole_load NAME REQUESTS CONCURRENCY: a load whose every answer must be whole.
whole_load() {
  load_cycle "$work/$1" "$3" "$2"
  expect "$1: all $2 searches answered 200 and whole ($(summarise "$work/$1" | tr '\n' ' '))" \
    test "$(summarise "$work/$1")" = "$2 200/0/whole"
}

# back_up SERVER: waits until HAProxy sees SERVER up again and says how long it took.
back_up() {
  local took
  if took=$(wait_state "$1" UP); then pass "HAProxy took $1 back ($took)"; else fail "HAProxy never took $1 back"; fi
}
