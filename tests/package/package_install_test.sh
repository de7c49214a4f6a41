#!/usr/bin/env bash
# The Debian package as a shop's administrator installs it: docs/DEPLOYMENT.md,
# "Production: the Debian package", step by step, on Debian's own services of
# this machine: its PostgreSQL cluster, pgbouncer, each web server in turn
# (web/<kind>/service.sh holds each one's documented commands), HAProxy. The
# only departures from the text are the ports: the web server listens on a
# free port of 127.0.0.1 (the "HAProxy in front" step, which names 8080) and
# HAProxy on another (for the shop's port 80). Builds the package (lintian
# included), installs it, creates and loads the catalogue with
# torvane-catalogue, searches through each server ("azúcar" by GET and POST,
# "ácido" and its pager), puts HAProxy in front and sees the health check
# keep the server in and take it out while pgbouncer is stopped, then purges
# the package and checks that nothing of it is left and the shop's database
# is. It prints the time from apt-get install to the first good search, and
# from each server's enabling to its first.
#
# It leaves the machine as it found it: every service it started is stopped,
# the database and role it made are dropped, and the configuration and log
# folders the steps change are put back as they were. It refuses to run while
# one of those services already runs.
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"
package=torvane-search

if ((EUID != 0)); then
  echo "SKIP: installing a package and running Debian's services needs root"
  exit 77
fi
# One install at a time on this machine, whichever build runs the test.
exec 9>/run/lock/torvane-search-package-test.lock
flock -w 1800 9 || { echo "another package test holds the lock"; exit 1; }
# shellcheck disable=SC2153  # WORK is the test's folder from its ctest environment, not the library's $work
rm -rf "$WORK"
mkdir -p "$WORK"
# The services' own commands, silent unless they fail.
quiet() { "$@" >>"$WORK/services.log" 2>&1; }
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=900 "$@" >>"$WORK/apt.log" 2>&1; }
installed() { dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; }
seconds_since() { local now=${EPOCHREALTIME/./}; printf '%d.%01d' $(((now - $1) / 1000000)) $(((now - $1) / 100000 % 10)); }

# --- The machine as found: no service of the steps runs, and the database
# and role the package makes do not exist.
services=(apache2:/run/apache2/apache2.pid lighttpd:/run/lighttpd.pid nginx:/run/nginx.pid
  fcgiwrap:/run/fcgiwrap.pid pgbouncer:/run/postgresql/pgbouncer.pid haproxy:/run/haproxy.pid)
for entry in "${services[@]}"; do
  pid_file=${entry#*:}
  if [[ -s $pid_file ]] && kill -0 "$(head -n 1 "$pid_file")" 2>/dev/null; then
    echo "FAIL: Debian's ${entry%%:*} service runs on this machine; the test would change it (stop it first)"
    exit 1
  fi
done
cluster_online() { pg_lsclusters -h | grep -q '^15 *main .* online '; }
cluster_online && postgresql_was_running=1 || postgresql_was_running=0
# What the steps change, saved as it is (and whether it is there at all).
changed=(etc/apache2 var/lib/apache2 etc/lighttpd etc/nginx etc/default/fcgiwrap etc/pgbouncer etc/haproxy
  var/log/apache2 var/log/lighttpd var/log/nginx)
present=()
for path in "${changed[@]}"; do [[ -e /$path ]] && present+=("$path"); done
tar -C / -cpf "$WORK/machine.tar" "${present[@]}"

# What the test started: web server kinds, other services.
started_kinds=()
started_services=()
cleanup() {
  local name
  for name in "${started_kinds[@]}"; do quiet "${name}_service_stop"; done
  for name in "${started_services[@]}"; do quiet service "$name" stop; done
  installed && { quiet nginx_service_disable; apt_get purge "$package"; }
  if cluster_online; then
    quiet runuser -u postgres -- psql -X -q -c 'DROP DATABASE IF EXISTS shop' -c 'DROP ROLE IF EXISTS tesmer'
    ((postgresql_was_running)) || quiet service postgresql stop
  fi
  for path in "${changed[@]}"; do rm -rf "/${path:?}"; done
  tar -C / -xpf "$WORK/machine.tar"
  rm -rf "$work"
}
cd / || exit 1
trap cleanup EXIT
if cluster_online && [[ -n $(runuser -u postgres -- psql -X -tA -c \
  "SELECT 1 FROM pg_database WHERE datname = 'shop' UNION SELECT 1 FROM pg_roles WHERE rolname = 'tesmer'") ]]; then
  trap - EXIT
  echo "FAIL: Debian's cluster holds a database shop or a role tesmer already; the test would change them"
  exit 1
fi
dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'installed\|config-files' && apt_get purge "$package"

# --- The package: built, lintian clean, the files the shop needs.
if "$root/scripts/package" "$WORK/deb" >"$WORK/package.log" 2>&1; then
  pass "the package builds and lintian --pedantic reports no tag but the overrides, each with its reason"
else
  fail "scripts/package (lintian says:)"; cat "$WORK/package.log"; finish
fi
deb=$(tail -n 1 "$WORK/package.log")
contents=$(dpkg -c "$deb")
for file in /usr/lib/torvane-search/tesmer.exe /usr/lib/torvane-search/health.exe /usr/sbin/torvane-catalogue \
  /usr/share/man/man8/torvane-catalogue.8.gz /usr/libexec/torvane-search/catalogue-import \
  /usr/share/doc/torvane-search/examples/haproxy.cfg /usr/share/doc/torvane-search/examples/pgbouncer.ini; do
  expect "the package holds $file" grep -q " \.$file\$" <<<"$contents"
done

# --- 1. Install (the other packages of the documented line are on this
# machine already: --no-upgrade keeps apt-get from fetching newer ones).
install_start=${EPOCHREALTIME/./}
expect "apt-get installs $deb with postgresql, pgbouncer and the web servers" \
  apt_get install --no-upgrade postgresql pgbouncer "$deb" apache2 lighttpd nginx fcgiwrap spawn-fcgi
expect "the package is installed" installed
dpkg -L "$package" | sort >"$WORK/files"
expect "odbc.ini is readable by www-data only (root:www-data 0640)" \
  test "$(stat -c '%U:%G %a' /etc/torvane-search/odbc.ini)" = "root:www-data 640"
expect "no web server configuration is enabled by the install" \
  test -z "$(find /etc/apache2/conf-enabled /etc/lighttpd/conf-enabled -name '*torvane*' 2>/dev/null)"
expect "the program finds its offers template through the link" \
  test "$(readlink -f /usr/lib/torvane-search/Plantillas/08-Ofertas.txt)" = /etc/torvane-search/Plantillas/08-Ofertas.txt
for file in /etc/torvane-search/odbc.ini /etc/torvane-search/odbcinst.ini /etc/torvane-search/Plantillas/08-Ofertas.txt \
  /etc/apache2/conf-available/torvane-search.conf /etc/lighttpd/conf-available/50-torvane-search.conf \
  /etc/nginx/snippets/torvane-search.conf; do
  expect "$file is a configuration file" grep -qx " $file [0-9a-f]*" <(dpkg-query -W -f='${Conffiles}\n' "$package")
done

# --- 2. PostgreSQL.
((postgresql_was_running)) || expect "service postgresql start" quiet service postgresql start
expect "Debian's cluster is online" cluster_online

# --- 3. The database and the role.
runuser -u www-data -- torvane-catalogue status >/dev/null 2>"$WORK/user.err"
expect "torvane-catalogue run by another user than root says what to run: $(cat "$WORK/user.err")" \
  grep -qF 'run it as root: torvane-catalogue status' "$WORK/user.err"
expect "torvane-catalogue init" quiet torvane-catalogue init
admin_query() { runuser -u postgres -- psql -X -tA -F '|' -d "${2:-postgres}" -c "$1"; }
expect "the database shop is LATIN1 with C collation, on Debian's C.UTF-8 cluster" \
  test "$(admin_query "SELECT pg_encoding_to_char(encoding), datcollate FROM pg_database WHERE datname = 'shop'")" = "LATIN1|C"
password=$(sed -n 's/^Password=//p' /etc/torvane-search/odbc.ini)
expect "init wrote a password in odbc.ini and the same in pgbouncer's userlist.txt" \
  grep -qxF "\"tesmer\" \"$password\"" /etc/pgbouncer/userlist.txt
expect "odbc.ini and userlist.txt keep their owners and modes" \
  test "$(stat -c '%U:%G %a' /etc/torvane-search/odbc.ini /etc/pgbouncer/userlist.txt | tr '\n' ' ')" = "root:www-data 640 postgres:postgres 640 "

# --- 4. pgbouncer.
expect "pgbouncer.ini from the package's example" cp /usr/share/doc/torvane-search/examples/pgbouncer.ini /etc/pgbouncer/pgbouncer.ini
expect "service pgbouncer restart" quiet service pgbouncer restart
started_services+=(pgbouncer)
wait_until 5 "pgbouncer's socket" test -S /run/postgresql/.s.PGSQL.6432 || true
expect "pgbouncer listens on the socket odbc.ini names, /run/postgresql port 6432" test -S /run/postgresql/.s.PGSQL.6432
expect "and on no TCP port" test -z "$(ss -Hltnp | grep pgbouncer)"

# --- 5. The catalogue.
expect "torvane-catalogue import of the sample" quiet torvane-catalogue import "$root/demo/catalogue"
status=$(torvane-catalogue status 2>&1)
expect "torvane-catalogue status, $(seconds_since "$install_start") s after apt-get install: ${status//$'\n'/; }" \
  grep -q "^products: 309\$" <<<"$status"

# --- 6. The offers: the fragment the demo's page maker makes from the catalogue.
"$SHOP_PAGES" "$root/demo/catalogue" "$WORK/site" >/dev/null 2>&1
expect "the offers template from shop-pages" \
  cp "$WORK/site/tienda/Plantillas/08-Ofertas.txt" /etc/torvane-search/Plantillas/08-Ofertas.txt
offer=$(grep -ao "Ostrel/[^\"']*\.htm" "$WORK/site/tienda/Plantillas/08-Ofertas.txt" | head -n 1)

# --- 7, 8. Each web server in turn; HAProxy in front of the first.
answers() { [[ $(fetch haproxy "$2") == "$1" ]]; }
# HAProxy's own 503 (its page says no server is available), not the program's.
haproxy_refuses() { answers 503 "$1" && grep -q "No server is available" "$work/haproxy"; }
haproxy_in_front() {
  local web_port=$1 port code
  port=$(free_port)
  sed "s/^    bind :80\$/    bind 127.0.0.1:$port/; s/127\.0\.0\.1:8080/127.0.0.1:$web_port/" \
    /usr/share/doc/torvane-search/examples/haproxy.cfg >>/etc/haproxy/haproxy.cfg
  expect "HAProxy: service haproxy restart with the example appended" quiet service haproxy restart
  started_services+=(haproxy)
  local through="http://127.0.0.1:$port/tienda/tesmer.exe?TextoABuscar=az%FAcar"
  wait_until 10 "a search through HAProxy" answers 200 "$through" || true
  sleep 5
  expect "HAProxy: the health check keeps the server in (a search 5 s later answers 200)" \
    test "$(fetch haproxy "$through")" = 200
  quiet service pgbouncer stop
  wait_until 15 "HAProxy to take the server out" haproxy_refuses "$through" || true
  expect "HAProxy: with pgbouncer stopped the health check fails, and HAProxy answers 503 itself" \
    grep -q "No server is available" "$work/haproxy"
  quiet service pgbouncer start
  wait_until 15 "HAProxy to take the server in again" answers 200 "$through" || true
  code=$(fetch haproxy "$through")
  expect "HAProxy: with pgbouncer started again the server is back ($code)" test "$code" = 200
  quiet service haproxy stop
}

good_search() { [[ $(fetch azucar "$1") == 200 ]] && grep -aq '<form name=prod' "$work/azucar"; }
head -c 20000 /dev/zero | tr '\0' a >"$WORK/big-body"
first=1
for server in "${web_kinds[@]}"; do
  port=$(free_port)
  enabled_at=${EPOCHREALTIME/./}
  expect "$server: the package's configuration enabled" quiet "${server}_service_enable"
  expect "$server: listening on 127.0.0.1:$port only" quiet "${server}_service_listen" "$port"
  expect "$server: its configuration check passes" quiet "${server}_service_check"
  stderr_before=$("${server}_service_program_stderr" | wc -l)
  # Before the restart: one that fails halfway (fcgiwrap started, nginx not)
  # leaves a service for the cleanup to stop.
  started_kinds+=("$server")
  if ! quiet "${server}_service_restart"; then
    fail "$server: its service starts"; tail -n 20 "$WORK/services.log"; continue
  fi
  program=http://127.0.0.1:$port/tienda/tesmer.exe
  if wait_until 20 "$server's first good search" good_search "$program?TextoABuscar=az%FAcar&NumeroPagina=1"; then
    timing="$(seconds_since "$enabled_at") s after enabling"
    ((first)) && timing+=", $(seconds_since "$install_start") s after apt-get install"
    pass "$server: 'azúcar' answers 200 with products ($(count azucar '<form name=prod')), $timing"
  else
    fail "$server: no good search in 20 s"
  fi
  expect "$server: the page holds the shop's offers (a link to $offer)" grep -aqF "$offer" "$work/azucar"
  code=$(fetch post "$program" --data 'TextoABuscar=az%FAcar&NumeroPagina=1')
  expect "$server: the same search by POST answers the same page ($code)" cmp -s "$work/azucar" "$work/post"
  fetch acido1 "$program?TextoABuscar=%E1cido&NumeroPagina=1" >/dev/null
  acids=$(grep -ao '<b>[0-9]*</b> art&iacute;culos' "$work/acido1" | grep -o '[0-9]*' | head -n 1)
  link=$(grep -ao 'href="tesmer.exe?[^"]*&NumeroPagina=2"' "$work/acido1" | head -n 1 | sed 's/^href="//; s/"$//')
  expect "$server: 'ácido' finds more than a page (${acids:-none}) and links page 2 ($link)" \
    test "${acids:-0}" -gt 15 -a "$link" = "tesmer.exe?TextoABuscar=%C1CIDO&NumeroPagina=2"
  code=$(fetch acido2 "http://127.0.0.1:$port/tienda/$link")
  expect "$server: the pager link of 'ácido' leads to page 2, from product 16" \
    test "$code:$(grep -aom1 '<form name=prod[0-9]*' "$work/acido2"):$(count acido2 '<form name=prod')" = "200:<form name=prod16:$((${acids:-0} - 15))"
  expect "$server: the health check answers 200" test "$(fetch health "http://127.0.0.1:$port/tienda/health.exe")" = 200
  expect "$server: TRACE is refused (405)" test "$(fetch trace "$program" -X TRACE)" = 405
  expect "$server: path info after the program is refused (404)" test "$(fetch pathinfo "$program/extra")" = 404
  code=$(fetch big "$program" --data-binary "@$WORK/big-body" -H 'Content-Type: application/x-www-form-urlencoded')
  expect "$server: a body over 16 KiB is refused (413)" test "$code" = 413
  got=$(framing_headers azucar)
  expect "$server: the framing, type and referrer headers arrive ($got)" test "$got" = "$framing_expected"
  fetch site "http://127.0.0.1:$port/" >/dev/null
  expect "$server: the shop's own pages carry them too" test "$(header site X-Frame-Options)" = SAMEORIGIN
  written=$("${server}_service_program_stderr" | tail -n +$((stderr_before + 1)))
  expect "$server: the program wrote nothing on its standard error${written:+: $written}" test -z "$written"
  if ((first)); then haproxy_in_front "$port"; fi
  first=0
  quiet "${server}_service_stop"
done

# --- Removing: nginx's include first, as the docs say; Apache's and
# lighttpd's configurations stay enabled, for the removal to disable.
expect "nginx: the include removed" nginx_service_disable
expect "apt-get purges the package" apt_get purge "$package"
# shellcheck disable=SC2016  # single quotes on purpose: eval expands them when the check runs
expect "the package is gone, its configuration files too" eval '! dpkg-query -W "$package" >/dev/null 2>&1 || test "$(dpkg-query -W -f="\${db:Status-Status}" "$package")" = not-installed'
left=""
while read -r path; do
  [[ -e $path || -L $path ]] || continue
  # Folders other packages (or the system) own stay.
  [[ -d $path && ! -L $path ]] && { [[ $path == /. ]] || dpkg-query -S "$path" >/dev/null 2>&1; } && continue
  left+="$path "
done <"$WORK/files"
expect "nothing the package installed is left (${left:-nothing})" test -z "$left"
left=$(find /etc/apache2 /etc/lighttpd /etc/nginx /var/lib/apache2 /var/log/lighttpd -name '*torvane*' 2>/dev/null | tr '\n' ' ')
expect "no enabled configuration, state or log of it is left in the web servers' folders (${left:-none})" test -z "$left"
expect "the shop's database is untouched" test "$(admin_query 'SELECT count(*) FROM "DescripcionProductos"' shop)" = 309

finish
