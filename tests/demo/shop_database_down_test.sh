#!/usr/bin/env bash
# A search whose record sets cannot open, under the web server WEB_SERVER
# (lighttpd, Apache httpd or nginx + fcgiwrap): the web server passes the
# program's failure on as it is, 503 with the database-down line as the whole
# body, never a page cut or a 200; the health check beside the program
# answers 503 too. Every such answer carries the shop's headers, the
# program's 503 and the server's own 5xx alike, and a HEAD answers as the GET.
# A shop of the test's own on a free port, whose data source names a database
# the catalogue's pooler does not have.
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"

# The data source: the catalogue's driver entry and pooler, a database that does not exist.
# It lives in /tmp, which www-data can reach wherever the checkout is (a clone
# in a private folder, say): the web server's user reads it in place.
rm -rf "$DEMO_HOME"
odbc=$(mktemp -d /tmp/torvane-down-odbc.XXXXXX)
cp "$ODBCSYSINI/odbcinst.ini" "$odbc/odbcinst.ini"
cp "$("$root/scripts/catalogue-db" odbcini no_such_catalogue)" "$odbc/odbc.ini"
chmod 0755 "$odbc"
chmod 0644 "$odbc"/*.ini
export DEMO_ODBC_DIR=$odbc

stop_shop() { "$root/scripts/demo" stop >/dev/null 2>&1; rm -rf "$work" "$odbc"; }
trap stop_shop EXIT
started=0
for _ in 1 2 3; do
  if PORT=$(free_port) "$root/scripts/demo" start --background --no-build >/dev/null; then started=1; break; fi
done
((started)) || { echo "FAIL: the shop did not start"; exit 1; }
read_shop || exit 1
base=$shop_url
echo "web server: $WEB_SERVER"

message="No ha sido posible acceder a la base de datos<br>"
# answer NAME: "status|content type|body is the message" of response NAME.
answer() {
  local body=other
  [[ $(<"$work/$1") == "$message" ]] && body=message
  echo "$(head -n 1 "$work/$1.h" | cut -d' ' -f2)|$(header "$1" Content-Type)|$body"
}
program=${base}tienda/tesmer.exe
fetch get "$program?TextoABuscar=crema&NumeroPagina=1" >/dev/null
expect "a GET search answers 503, text/html, the database-down line alone ($(answer get))" \
  test "$(answer get)" = "503|text/html|message"
fetch post "$program" --data 'TextoABuscar=crema&NumeroPagina=1' >/dev/null
expect "a POST search answers the same ($(answer post))" test "$(answer post)" = "503|text/html|message"
code=$(fetch empty "$program?TextoABuscar=")
expect "an empty search, which needs no database, still answers 200" test "$code" = 200
code=$(fetch health "${base}tienda/health.exe")
expect "the health check answers 503 ($code $(<"$work/health"))" test "$code" = 503
carries_headers get
fetch head "$program?TextoABuscar=crema&NumeroPagina=1" -I >/dev/null
expect "a HEAD of the search answers 503 as the GET does ($(answer head))" test "$(answer head | cut -d'|' -f1,2)" = "503|text/html"

# The server's own 5xx, last (the shop is broken afterwards): lighttpd and
# Apache answer 500 when they cannot run the program (its execute bit taken
# away), nginx 502 when it cannot reach fcgiwrap (its socket moved away).
if [[ $WEB_SERVER == nginx ]]; then
  socket=$(dirname "${shop[SITE]}")/run/fcgiwrap.sock
  mv "$socket" "$socket.away"
  own=502
else
  chmod a-x "${shop[SITE]}/tienda/tesmer.exe"
  own=500
fi
check_answer server-failure "$own" "$program?TextoABuscar=crema&NumeroPagina=1"
finish
