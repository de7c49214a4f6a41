#!/usr/bin/env bash
# The shop's catalogue command, torvane-catalogue, on this build's database
# server: init makes the database, the tables and the read-only role (and the
# password, in odbc.ini and pgbouncer's user file) and changes nothing when run
# again; check refuses what import refuses and accepts the sample; import
# replaces the catalogue or leaves it as it was; status reports the last
# import. The package test runs it as installed, on Debian's own server.
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"
db=catalogue_command
rm -rf "${WORK:?set by CMake}"
mkdir -p "$WORK"

# shellcheck source=tests/support/catalogue_db.sh
source "$root/tests/support/catalogue_db.sh"
query "DROP DATABASE IF EXISTS $db" postgres
query "DROP DATABASE IF EXISTS ${db}_utf8" postgres

# The command as the source tree's scripts run it: this build's server and
# checker, an odbc.ini of the test's own, and a pgbouncer user file of its own.
odbcini=$WORK/odbc.ini
userlist=$WORK/userlist.txt
printf '%s\n' '; the test data source' '[DBTorvane]' 'Driver=PostgreSQL ANSI' "Database=$db" 'Username=tesmer' 'Password=' \
  'ReadOnly=1' >"$odbcini"
chmod 0640 "$odbcini"
printf '"someone" "else"\n"tesmer" "old"\n' >"$userlist"
catalogue() {
  ODBCINI=$odbcini PGHOST=${database[SERVER_SOCKET_FOLDER]} PGPORT=${database[SERVER_PORT]} \
    TORVANE_CATALOGUE_IMPORT=$CATALOGUE_IMPORT TORVANE_SCHEMA=$root/db/schema.sql TORVANE_POOLER_USERLIST=$userlist \
    "$root/catalogue_import/torvane-catalogue" "$@"
}
password() { sed -n 's/^Password=//p' "$odbcini"; }
matches() { [[ $1 =~ $2 ]]; }

# --- init: a database the search can read, whatever the cluster's locale.
if catalogue init >"$WORK/init.out" 2>&1; then pass "init"; else fail "init: $(cat "$WORK/init.out")"; fi
expect "the database is LATIN1 with C collation and character type" \
  test "$(query "SELECT pg_encoding_to_char(encoding), datcollate, datctype FROM pg_database WHERE datname = '$db'" postgres)" = "LATIN1|C|C"
expect "it holds the catalogue's tables and the sort's index" \
  test "$(query "SELECT count(*) FROM pg_class WHERE relname IN ('productos', 'DescripcionProductos', 'descripcionproductos_orden')")" = 3
settings=$(query "SELECT array_to_string(setconfig, ',') FROM pg_db_role_setting s JOIN pg_roles r ON r.oid = s.setrole WHERE r.rolname = 'tesmer' AND s.setdatabase = 0")
expect "the role's settings: Latin-1 and no hashing ($settings)" \
  test "$settings" = "client_encoding=LATIN1,enable_hashagg=off"
rights=$(query "SELECT has_database_privilege('tesmer', '$db', 'CONNECT'), has_table_privilege('tesmer', 'productos', 'SELECT'),
  has_table_privilege('tesmer', '\"DescripcionProductos\"', 'SELECT'), has_table_privilege('tesmer', 'productos', 'INSERT,UPDATE,DELETE,TRUNCATE'),
  has_schema_privilege('tesmer', 'public', 'CREATE'), has_database_privilege('public', '$db', 'CONNECT')")
expect "the role connects and reads the two tables, nothing more; nobody else connects ($rights)" \
  test "$rights" = "t|t|t|f|f|f"
made=$(password)
expect "init made a password of 32 hexadecimal digits and wrote it in odbc.ini ($made)" matches "$made" '^[0-9a-f]{32}$'
expect "odbc.ini keeps its mode" test "$(stat -c %a "$odbcini")" = 640
expect "the role has it (a SCRAM secret)" \
  test "$(query "SELECT rolpassword LIKE 'SCRAM-SHA-256\$%' FROM pg_authid WHERE rolname = 'tesmer'" postgres)" = t
expect "pgbouncer's user file has the role's line with it, once, and keeps the others" \
  test "$(cat "$userlist")" = "\"someone\" \"else\""$'\n'"\"tesmer\" \"$made\""

# --- import, status.
if catalogue import "$root/demo/catalogue" >"$WORK/import.out" 2>&1; then
  pass "the sample imports"
else
  fail "the sample imports: $(cat "$WORK/import.out")"
fi
expect "its products and classification rows are in the tables" \
  test "$(query 'SELECT (SELECT count(*) FROM "DescripcionProductos"), (SELECT count(*) FROM productos)')" = "309|313"
status=$(catalogue status 2>&1)
expected="^database: $db"$'\n'"products: 309"$'\n'"classification rows: 313"$'\n'
expected+="last import: [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8} UTC from $root/demo/catalogue\$"
expect "status names the database, the counts and the last import, with its folder: ${status//$'\n'/; }" \
  matches "$status" "$expected"

# --- init again changes nothing: the catalogue, the password and the files stay.
cp "$odbcini" "$WORK/odbc.before"
cp "$userlist" "$WORK/userlist.before"
if catalogue init >"$WORK/init2.out" 2>&1; then pass "init runs again"; else fail "init again: $(cat "$WORK/init2.out")"; fi
expect "the catalogue is still there" test "$(query 'SELECT count(*) FROM "DescripcionProductos"')" = 309
expect "odbc.ini is unchanged" cmp -s "$odbcini" "$WORK/odbc.before"
expect "the user file is unchanged" cmp -s "$userlist" "$WORK/userlist.before"

# --- check refuses what import refuses, with the same messages, and import
# then leaves the catalogue as it was; both accept the sample.
description_header='Codigo;Nombre;DescripcionCorta;Marca;FotoG;FotoP;Costo;PVP;IVA;Descuento;Oferta;PlazoEntrega;Stock;Ponderacion'
folder() {  # folder NAME DESCRIPTION-ROWS CLASSIFICATION-ROWS
  mkdir -p "$WORK/$1"
  printf '%s\r\n%s' "$description_header" "$2" >"$WORK/$1/DescripcionProductos.csv"
  printf '%s\r\n%s' 'Codigo;Seccion;Familia;Grupo' "$3" >"$WORK/$1/Productos.csv"
}
folder columns $'100;A;;M;No;No;1;2;3;4\r\n' $'100;S;F;G\r\n'
folder script $'100;<script>alert(1)</script>;;M;No;No;1;2;3;4;;;;\r\n' $'100;S;F;G\r\n'
folder repeated $'100;A;;M;No;No;1;2;3;4;;;;\r\n100;B;;M;No;No;1;2;3;4;;;;\r\n' $'100;S;F;G\r\n'
folder empty '' ''
# refused_alike NAME CHECK-STATUS IMPORT-STATUS
refused_alike() {
  ((${2} != 0 && ${3} != 0)) && [[ -s $WORK/$1.import.errors ]] && cmp -s "$WORK/$1.check.errors" "$WORK/$1.import.errors"
}
snapshot=$(query 'SELECT md5(string_agg(d::text, chr(10) ORDER BY d."Codigo")) FROM "DescripcionProductos" d')
for name in columns script repeated empty; do
  catalogue check "$WORK/$name" >/dev/null 2>"$WORK/$name.check"
  checked=$?
  catalogue import "$WORK/$name" >/dev/null 2>"$WORK/$name.import"
  imported=$?
  grep '^error:' "$WORK/$name.check" >"$WORK/$name.check.errors"
  grep '^error:' "$WORK/$name.import" >"$WORK/$name.import.errors"
  expect "$name: check and import both refuse it ($checked, $imported), with the same errors: $(head -n 1 "$WORK/$name.import.errors")" \
    refused_alike "$name" "$checked" "$imported"
done
catalogue import --check "$root/demo/catalogue" >/dev/null 2>"$WORK/import-check.err"
expect "import refuses the checker's --check, which writes no load script: $(cat "$WORK/import-check.err")" \
  grep -qF 'torvane-catalogue check FOLDER' "$WORK/import-check.err"
expect "the refused imports left the catalogue as it was" \
  test "$(query 'SELECT md5(string_agg(d::text, chr(10) ORDER BY d."Codigo")) FROM "DescripcionProductos" d')" = "$snapshot"
expect "check accepts the sample" catalogue check "$root/demo/catalogue"
expect "an option reaches the checker: --allow-empty lets the empty catalogue pass check" catalogue check --allow-empty "$WORK/empty"

# --- On a terminal, the import shows how far the load has gone.
SHELL=/bin/bash script -qec "$(declare -f catalogue); $(declare -p odbcini userlist database root CATALOGUE_IMPORT); catalogue import $(printf %q "$root/demo/catalogue")" \
  /dev/null >"$WORK/terminal.out" 2>&1
expect "on a terminal the import ends with its row count ($(tr '\r' '\n' <"$WORK/terminal.out" | grep -a rows | tail -n 1))" \
  grep -aq 'loaded: 622 rows' "$WORK/terminal.out"

# --- Wrong users and wrong databases are told what to do.
# The command and an odbc.ini only root reads, in a folder the other user can
# enter wherever the checkout is (a clone in a private folder, say), as
# installed.
chmod 0755 "$work"
install -m 0755 "$root/catalogue_import/torvane-catalogue" "$work/torvane-catalogue"
install -m 0600 "$odbcini" "$work/odbc.ini"
(cd / && runuser -u www-data -- env ODBCINI="$work/odbc.ini" "$work/torvane-catalogue" status) >/dev/null 2>"$WORK/user.err"
expect "another user than root is told the command to run as root: $(cat "$WORK/user.err")" \
  grep -qF 'run it as root: torvane-catalogue status' "$WORK/user.err"
query "CREATE DATABASE ${db}_utf8 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'" postgres
sed -i "s/^Database=.*/Database=${db}_utf8/" "$odbcini"
catalogue init >/dev/null 2>"$WORK/utf8.err"
expect "init refuses a database of that name that is not LATIN1: $(cat "$WORK/utf8.err")" \
  grep -q "exists as UTF8 C.UTF-8 C.UTF-8" "$WORK/utf8.err"
sed -i "s/^Database=.*/Database=${db}_none/" "$odbcini"
catalogue import "$root/demo/catalogue" >/dev/null 2>"$WORK/none.err"
expect "import into a database init has not made says to run init: $(cat "$WORK/none.err")" \
  grep -qF 'torvane-catalogue init' "$WORK/none.err"
query "DROP DATABASE ${db}_utf8" postgres

finish
