# Helpers of the cluster tests (sourced). Needs CLUSTER_HOME and BUILD_DIR; the
# cluster runs (cluster_start.sh wrote its ports).
set -uo pipefail
export LC_ALL=C
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
set -a
source "$CLUSTER_HOME/ports.env"
set +a
cluster=$root/scripts/cluster
base=http://127.0.0.1:$CLUSTER_PORT/tienda/tesmer.exe
# Where the parts listen (fixed while the cluster exists).
cluster_status=$("$cluster" status)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$root/tests/support/checks.sh"

# direct_page QUERY FILE [ODBC_FOLDER]: the page body the program writes for
# QUERY, run directly against the ODBC files in ODBC_FOLDER (default: the
# primary's data source, as the single shop reaches its database), without its
# Content-type header, to FILE.
direct_page() {
  local odbc=${3:-$CLUSTER_HOME/primary/odbc}
  (cd "$CLUSTER_HOME/web1/site/tienda" &&
    env -i PATH=/usr/bin:/bin ODBCSYSINI="$odbc" ODBCINI="$odbc/odbc.ini" \
      ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
      ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} \
      REQUEST_METHOD=GET QUERY_STRING="$1" ./tesmer.exe) >"$2.cgi" || return 1
  head -c 27 "$2.cgi" | cmp -s - <(printf 'Content-type: text/html\r\n\r\n') || return 1
  tail -c +28 "$2.cgi" >"$2"
  rm -f "$2.cgi"
}

# Milliseconds since the epoch.
now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }

stats_socket=$(sed -n 's|^catalogue balancer: socket \(.*\)/\.s\.PGSQL\..*|\1/stats.sock|p' <<<"$cluster_status")
# server_stat SERVER COLUMN: a column of HAProxy's statistics for server SERVER
# (web1, web2, standby1, standby2).
server_stat() {
  curl -s --max-time 2 --unix-socket "$stats_socket" 'http://haproxy/;csv' |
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
  for _ in $(seq 300); do
    if [[ $(server_state "$1") == "$2"* ]]; then
      echo "$(($(now_ms) - start)) ms"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# load FOLDER CONCURRENCY QUERY...: one request per query through HAProxy, at
# most CONCURRENCY at once; request i's body goes to FOLDER/i, and FOLDER/results
# gets "i http_code curl_exit_code" per request.
load() {
  local folder=$1 concurrency=$2 i=0 query
  shift 2
  mkdir -p "$folder"
  for query in "$@"; do
    i=$((i + 1))
    printf 'url = "%s?%s"\noutput = "%s/%d"\n' "$base" "$query" "$folder" "$i"
  done >"$folder/requests"
  curl -s --no-progress-meter --parallel --parallel-max "$concurrency" --max-time 60 -K "$folder/requests" \
    -w '%{filename_effective} %{http_code} %{exitcode}\n' 2>/dev/null |
    sed "s|^$folder/||" | sort -n >"$folder/results"
}

# The number of completed requests in a load's folder so far.
answered() { find "$1" -maxdepth 1 -name '[0-9]*' 2>/dev/null | wc -l; }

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
# The queries of a load of $1 requests, cycling through load_queries.
load_list() {
  local i
  for ((i = 0; i < $1; i++)); do echo "${load_queries[i % ${#load_queries[@]}]}"; done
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
  local socket
  socket=$(sed -n "s|^$1: [a-z]*, socket \(.*\)|\1|p" <<<"$cluster_status")
  psql -X -q -At -h "${socket%/.s.PGSQL.*}" -p "${socket##*.}" -U postgres -d torvane "${@:2}"
}

# Requests HAProxy has sent again to another web server so far.
retried_total() {
  curl -s --max-time 2 --unix-socket "$stats_socket" 'http://haproxy/;csv' |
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
  local name=$1 watched=$2 loader watcher retried summary not_whole below queries
  shift 2
  retried=$(retried_total)
  mapfile -t queries < <(load_list 120)
  load "$work/$name" 8 "${queries[@]}" &
  loader=$!
  for _ in $(seq 600); do (($(answered "$work/$name") >= 30)) && break; sleep 0.05; done
  "$@"
  wait_state "$watched" DOWN >"$work/$name.out" &
  watcher=$!
  wait "$loader"
  summary=$(summarise "$work/$name")
  sed "s/^/  $name: /" <<<"$summary"
  below=$(awk '$2 == "200/0/recovered" { n += $1 } END { print n + 0 }' <<<"$summary")
  not_whole=$((120 - below - $(awk '$2 == "200/0/whole" { n += $1 } END { print n + 0 }' <<<"$summary")))
  expect "$name: each answer is whole (below the database-down line too) or 503 with that line alone" \
    test -z "$(grep -vE '^[0-9]+ (200/0/(whole|recovered)|503/0/down)$' <<<"$summary")"
  expect "$name: no page that is not whole ($not_whole of 120; $below below the database-down line; HAProxy retried $(($(retried_total) - retried)))" \
    test "$not_whole" = 0
  wait "$watcher" && pass "$name: HAProxy took $watched out ($(<"$work/$name.out") after it failed)" ||
    fail "$name: HAProxy never took $watched out"
}

# whole_load NAME REQUESTS CONCURRENCY: a load whose every answer must be whole.
whole_load() {
  local queries
  mapfile -t queries < <(load_list "$2")
  load "$work/$1" "$3" "${queries[@]}"
  expect "$1: all $2 searches answered 200 and whole ($(summarise "$work/$1" | tr '\n' ' '))" \
    test "$(summarise "$work/$1")" = "$2 200/0/whole"
}

# back_up SERVER: waits until HAProxy sees SERVER up again and says how long it took.
back_up() {
  local took
  took=$(wait_state "$1" UP) && pass "HAProxy took $1 back ($took)" || fail "HAProxy never took $1 back"
}
