# What the shell tests (and scripts/bench) know of the shop (sourced after
# scripts/lib/lib.sh): a whole page, the running demo shop's address, a
# direct run of the program, a bounded parallel load.
# shellcheck disable=SC2154,SC2034  # root comes from lib.sh; the tests read what this sets

# A whole page ends in one of these within its last 200 bytes: the results
# page's closing tag, or the closing table of the page that found nothing.
page_endings=('</html>' '</table><br>')

# whole_page FILE: FILE, a page without its CGI header, ends as a whole page.
whole_page() {
  local ending patterns=()
  for ending in "${page_endings[@]}"; do patterns+=(-e "$ending"); done
  test "$(tail -c 200 "$1" | grep -acF "${patterns[@]}")" = 1
}

# symbolized: standard input, with the frames of a sanitizer report that the
# program left unsymbolized (module+offset) named by function and line.
symbolized() {
  if command -v asan_symbolize >/dev/null; then asan_symbolize 2>/dev/null; else cat; fi
}

# read_shop: the KEY=value lines (scripts/demo env) of the demo shop in
# DEMO_HOME into the array shop; sets shop_url (http://127.0.0.1:PORT/) and
# program_url. Fails, saying so, when no shop runs there.
declare -A shop=()
read_shop() {
  if ! read_env shop "$root/scripts/demo" env || [[ ${shop[STATE]:-} != running ]]; then
    echo "no demo shop runs in ${DEMO_HOME:-the default DEMO_HOME}"
    return 1
  fi
  shop_url=${shop[URL]}
  program_url=${shop_url}tienda/tesmer.exe
}

# program_command ODBCSYSINI ODBCINI QUERY PROGRAM: sets program_run to the
# command that runs PROGRAM as a web server does for a GET of QUERY: nothing of
# this environment but PATH, the ODBC files and the sanitizer options.
program_command() {
  program_run=(env -i PATH=/usr/bin:/bin "ODBCSYSINI=$1" "ODBCINI=$2")
  local name
  for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [[ -z ${!name+set} ]] || program_run+=("$name=${!name}")
  done
  program_run+=(REQUEST_METHOD=GET "QUERY_STRING=$3" "$4")
}

# run_program FOLDER ODBCSYSINI ODBCINI QUERY PROGRAM: runs it so in FOLDER
# (which holds Plantillas/); its response on standard output, its exit status.
run_program() {
  program_command "${@:2}"
  (cd "$1" && "${program_run[@]}")
}

# page_body RESPONSE BODY: whether RESPONSE starts with the program's CGI
# header; the page after it goes to BODY.
page_body() {
  head -c 27 "$1" | cmp -s - <(printf 'Content-type: text/html\r\n\r\n') || return 1
  tail -c +28 "$1" >"$2"
}

# parallel_load FOLDER CONCURRENCY URL QUERY...: one GET of URL?QUERY per
# QUERY, at most CONCURRENCY at once, each ended after 60 s at the most; the
# body of request i (from 1) goes to FOLDER/i, and FOLDER/results gets
# "i http_code curl_exit_code" per request, in order.
parallel_load() {
  local folder=$1 concurrency=$2 url=$3 i=0 query
  shift 3
  mkdir -p "$folder"
  for query in "$@"; do
    i=$((i + 1))
    printf 'url = "%s?%s"\noutput = "%s/%d"\n' "$url" "$query" "$folder" "$i"
  done >"$folder/requests"
  curl -s --no-progress-meter --parallel --parallel-immediate --parallel-max "$concurrency" --max-time 60 \
    -K "$folder/requests" -w '%{filename_effective} %{http_code} %{exitcode}\n' 2>/dev/null |
    sed "s|^$folder/||" | sort -n >"$folder/results"
}

# answered FOLDER: the number of requests of a load in FOLDER answered so far.
answered() { find "$1" -maxdepth 1 -name '[0-9]*' 2>/dev/null | wc -l; }
