#!/usr/bin/env bash
# A burst on the demo shop: N searches (the argument, 400 when none), 64 at a
# time, through lighttpd and the connection pooler. Every page must be byte for
# byte the page the same request gets when it is alone: no blank, cut, doubled
# or failed page.
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"
read_shop || exit 1
program=$program_url

# Searches of every shape: categories and products over several pages, a
# later page, a Latin-1 text, one without matches, one only by POST below.
queries=(
  "TextoABuscar=crema&NumeroPagina=1"
  "TextoABuscar=crema&NumeroPagina=3"
  "TextoABuscar=solar&NumeroPagina=1"
  "TextoABuscar=protecci%F3n&NumeroPagina=1"
  "TextoABuscar=gel&NumeroPagina=2"
  "TextoABuscar=zzzz&NumeroPagina=1"
)
total=${1:-400}
concurrency=64

# The serial answers first, one request at a time.
for i in "${!queries[@]}"; do
  code=$(curl -s --max-time 30 -o "$work/serial$i" -w '%{http_code}' "$program?${queries[$i]}")
  if [[ $code != 200 ]] || ! whole_page "$work/serial$i"; then
    echo "FAIL: serial request ${queries[$i]} answered $code without a whole page"
    exit 1
  fi
done
# No two serial pages may be alike, or a page answered for the wrong request would pass.
[[ $(md5sum "$work"/serial* | cut -d' ' -f1 | sort -u | wc -l) == "${#queries[@]}" ]] \
  || { echo "FAIL: two different searches gave the same page"; exit 1; }

# The burst: request n asks the query n % (number of queries).
burst=()
for ((n = 0; n < total; n++)); do burst+=("${queries[n % ${#queries[@]}]}"); done
start=$(now_ms)
parallel_load "$work/burst" "$concurrency" "$program" "${burst[@]}"
elapsed_ms=$(($(now_ms) - start))

cut -d' ' -f2 "$work/burst/results" >"$work/codes"
not_200=$(grep -vc '^200$' "$work/codes")
blank=0
wrong=0
for ((n = 0; n < total; n++)); do
  i=$((n % ${#queries[@]}))
  page=$work/burst/$((n + 1))
  if [[ ! -s $page ]]; then
    blank=$((blank + 1))
  elif ! cmp -s "$page" "$work/serial$i"; then
    wrong=$((wrong + 1))
    ((wrong <= 3)) && { echo "page $n (${queries[$i]}) differs from the serial answer; it starts:"; head -c 200 "$page"; echo; }
  fi
done
echo "$total requests, $concurrency at a time, in $elapsed_ms ms: $(grep -c . "$work/codes") answers, $not_200 not 200, $blank blank, $wrong different from the serial page"
expect "all $total requests answered 200" test "$(grep -c '^200$' "$work/codes")" = "$total"
expect "no page blank or different from the serial page" test "$blank:$wrong" = 0:0
finish
