#!/usr/bin/env bash
# The connection pooler stopped, then started again. It runs on a cluster of
# this test's own: the other tests share the build's cluster and its pooler,
# and must never find it stopped. While the pooler is down, every search
# answers 503 with the database-down line (exit status 1, one line on standard
# error); once `scripts/catalogue-db start` has started it again, the same
# searches give whole pages, the same as before it stopped.
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"
catalogue_db=$root/scripts/catalogue-db
export CATALOGUE_DB_HOME=${WORK:?set by CMake}/home
down_page=$root/tests/search_page/golden/data_source_down.golden

rm -rf "$WORK/run"
mkdir -p "$WORK/run/Plantillas"
printf '<p>Ofertas</p>\n' >"$WORK/run/Plantillas/08-Ofertas.txt"
trap '"$catalogue_db" stop >/dev/null 2>&1' EXIT
"$catalogue_db" start >/dev/null 2>&1 || { echo "FAIL: the test's own cluster did not start"; exit 1; }
declare -A database
read_env database "$catalogue_db" env
"$catalogue_db" import-csv "$root/demo/catalogue" 2>/dev/null || { echo "FAIL: the sample catalogue did not load"; exit 1; }

# search NAME QUERY: the program run as a web server runs it; the response goes
# to $WORK/NAME, its standard error to $WORK/NAME.err; answers its exit status.
search() {
  run_program "$WORK/run" "${database[ODBCSYSINI]}" "${database[ODBCINI]}" "$2" "$TESMER" >"$WORK/$1" 2>"$WORK/$1.err"
}
whole_response() { page_body "$WORK/$1" "$WORK/$1.body" && whole_page "$WORK/$1.body"; }

queries=("TextoABuscar=crema&NumeroPagina=1" "TextoABuscar=solar&NumeroPagina=1" "TextoABuscar=gel&NumeroPagina=2")
for i in "${!queries[@]}"; do
  search "before$i" "${queries[$i]}"
  status=$?
  if ((status == 0)) && whole_response "before$i" && [[ ! -s $WORK/before$i.err ]]; then
    pass "through the pooler, ${queries[$i]} gives a whole page"
  else
    fail "through the pooler, ${queries[$i]} gives a whole page (exit status $status): $(cat "$WORK/before$i.err")"
  fi
done

"$catalogue_db" stop-pooler 2>/dev/null
read_env database "$catalogue_db" env
expect "env says the pooler is not running" test "${database[POOLER_STATE]}" = stopped
for i in "${!queries[@]}"; do
  search "down$i" "${queries[$i]}"
  status=$?
  if ((status == 1)) && cmp -s "$WORK/down$i" "$down_page" && [[ $(wc -l <"$WORK/down$i.err") == 1 ]]; then
    pass "pooler stopped: ${queries[$i]} gives the database-down page and one error line"
  else
    fail "pooler stopped: ${queries[$i]} gives the database-down page and one error line (exit status $status):"
    head -c 300 "$WORK/down$i"; echo; cat "$WORK/down$i.err"
  fi
done

"$catalogue_db" start >/dev/null 2>&1 || fail "catalogue-db start starts the pooler again"
for i in "${!queries[@]}"; do
  search "after$i" "${queries[$i]}"
  status=$?
  if ((status == 0)) && cmp -s "$WORK/after$i" "$WORK/before$i" && [[ ! -s $WORK/after$i.err ]]; then
    pass "pooler started again: ${queries[$i]} gives the same whole page as before"
  else
    fail "pooler started again: ${queries[$i]} gives the same whole page as before (exit status $status): $(cat "$WORK/after$i.err")"
  fi
done

finish
