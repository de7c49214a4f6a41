#!/usr/bin/env bash
# The Debian package as installed. Builds it (scripts/package, lintian
# included), installs it with apt-get, points its odbc.ini at this build's
# catalogue database as an administrator points it at the pooler, then for
# each web server enables the package's configuration on a server instance of
# its own (a free 127.0.0.1 port, its own configuration file; never the
# system's service) and searches through it: "azúcar", and "ácido" with its
# pager. Then purges the package and checks that nothing it installed is left
# and that the shop's own files are. A torvane-search package already on the
# machine is purged first.
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"
package=torvane-search

if ((EUID != 0)); then
  echo "SKIP: installing a package needs root"
  exit 77
fi
# One install at a time on this machine, whichever build runs the test.
exec 9>/run/lock/torvane-search-package-test.lock
flock -w 1800 9 || { echo "another package test holds the lock"; exit 1; }

# shellcheck disable=SC2153  # WORK is the test's folder from its ctest environment, not the library's $work
mkdir -p "$WORK"
# What the web servers' user reads and writes: a folder in /tmp, which
# www-data can reach wherever the checkout is.
instance=$(mktemp -d /tmp/torvane-package-test.XXXXXX)
chmod 0755 "$instance"
server_pid=""
fcgiwrap_pid=""
cleanup() {
  stop_server
  rm -rf "$instance" "$work"
}
trap cleanup EXIT

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=900 "$@" >>"$WORK/apt.log" 2>&1; }
installed() { dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; }
# The state that install and purge may change, as a sorted list of paths.
snapshot() {
  find /etc/apache2 /etc/lighttpd /etc/nginx /etc/torvane-search /usr/lib/torvane-search \
    /usr/share/torvane-search /usr/share/doc/torvane-search /var/lib/apache2 2>/dev/null | sort
  dpkg-statoverride --list | sort
}

dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'installed\|config-files' && apt_get purge "$package"
: >"$WORK/apt.log"

# --- Build and lintian.
if "$root/scripts/package" "$WORK/deb" >"$WORK/package.log" 2>&1; then
  pass "the package builds and lintian reports no error or warning"
else
  fail "scripts/package (lintian says:)"; cat "$WORK/package.log"; finish
fi
deb=$(tail -n 1 "$WORK/package.log")
echo "lintian: $(grep -v '^/' "$WORK/package.log" | grep -v 'root privileges' | tr '\n' ' ')"

# --- Install.
snapshot >"$WORK/before"
expect "apt-get installs $deb" apt_get install "$deb"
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

# --- The catalogue, and odbc.ini pointed at it (the pooler of this build's
# private database).
CATALOGUE_IMPORT=$CATALOGUE_IMPORT "$root/scripts/catalogue-db" import-csv "$root/demo/catalogue" --db package_install \
  >"$WORK/catalogue.log" 2>&1 || { cat "$WORK/catalogue.log"; fail "loading the sample catalogue"; finish; }
cp "$("$root/scripts/catalogue-db" odbcini package_install)" /etc/torvane-search/odbc.ini

# The shop's own site: a page of its own, which the purge must leave.
docroot=$instance/site
mkdir -p "$docroot"
echo '<html>the shop</html>' >"$docroot/index.html"
run=$instance/run
mkdir -p "$run"
chown www-data: "$run"

stop_server() {
  local pid
  for pid in $server_pid $fcgiwrap_pid; do
    kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  done
  server_pid=""
  fcgiwrap_pid=""
}

apache_config() {
  local modules module
  # The modules the configuration declares (a2enconf checks them), and those
  # Debian's Apache enables by default that the configuration uses.
  modules="mpm_event authz_core alias env $(sed -n 's/^# Depends: //p' /etc/apache2/conf-available/torvane-search.conf)"
  for module in $modules; do
    echo "LoadModule ${module}_module /usr/lib/apache2/modules/mod_$module.so"
  done
  cat <<CONF
ServerRoot "$instance"
DefaultRuntimeDir "$run"
PidFile "$run/apache.pid"
ScriptSock "$run/cgid.sock"
Listen 127.0.0.1:$port
ServerName 127.0.0.1
User www-data
Group www-data
ErrorLog "$instance/error.log"
<Directory />
    Options FollowSymLinks
    AllowOverride None
    Require all denied
</Directory>
# The shop's site as a virtual host, as Debian's default site is.
<VirtualHost 127.0.0.1:$port>
    DocumentRoot "$docroot"
    <Directory "$docroot">
        Require all granted
    </Directory>
</VirtualHost>
Include /etc/apache2/conf-available/torvane-search.conf
CONF
}

lighttpd_config() {
  cat <<CONF
server.modules = ( "mod_indexfile", "mod_access", "mod_alias", "mod_redirect" )
server.bind          = "127.0.0.1"
server.port          = $port
server.document-root = "$docroot"
server.errorlog      = "$instance/error.log"
server.breakagelog   = "$instance/cgi-stderr.log"
server.username      = "www-data"
server.groupname     = "www-data"
# As Debian's lighttpd.conf sets them.
server.http-parseopts = (
  "header-strict"           => "enable",
  "host-strict"             => "enable",
  "host-normalize"          => "enable",
  "url-normalize-unreserved"=> "enable",
  "url-normalize-required"  => "enable",
  "url-ctrls-reject"        => "enable",
  "url-path-2f-decode"      => "enable",
  "url-path-dotseg-remove"  => "enable",
)
index-file.names = ( "index.html" )
include "/etc/lighttpd/conf-available/50-torvane-search.conf"
server.modules += ( "mod_staticfile" )
CONF
}

nginx_config() {
  local temp
  for temp in body fastcgi proxy scgi uwsgi; do mkdir -p "$instance/temp/$temp"; done
  cat <<CONF
user www-data;
pid $run/nginx.pid;
error_log $instance/error.log;
events {
    worker_connections 64;
}
http {
    access_log off;
    client_body_temp_path $instance/temp/body;
    fastcgi_temp_path $instance/temp/fastcgi;
    proxy_temp_path $instance/temp/proxy;
    scgi_temp_path $instance/temp/scgi;
    uwsgi_temp_path $instance/temp/uwsgi;
    server {
        listen 127.0.0.1:$port;
        root $docroot;
        include /etc/nginx/snippets/torvane-search.conf;
        # This instance's fcgiwrap, not the system's socket.
        set \$torvane_fcgiwrap unix:$run/fcgiwrap.sock;
    }
}
CONF
}

# start_server SERVER: writes its configuration for a free port and starts it
# (each in a session of its own); sets port and server_pid.
start_server() {
  local server=$1 config=$instance/$1.conf
  : >"$instance/error.log"
  : >"$instance/cgi-stderr.log"
  chown www-data: "$instance/error.log" "$instance/cgi-stderr.log"
  for _ in 1 2 3; do
    port=$(free_port)
    "${server}_config" >"$config"
    case $server in
      apache) setsid env -i PATH=/usr/bin:/bin "$(command -v apache2)" -f "$config" -DFOREGROUND >>"$instance/error.log" 2>&1 </dev/null & ;;
      lighttpd) setsid lighttpd -D -f "$config" >>"$instance/error.log" 2>&1 </dev/null & ;;
      nginx)
        setsid env -i PATH=/usr/bin:/bin setpriv --reuid=www-data --regid=www-data --init-groups \
          "$(command -v fcgiwrap)" -c 2 -s "unix:$run/fcgiwrap.sock" >>"$instance/cgi-stderr.log" 2>&1 </dev/null &
        fcgiwrap_pid=$!
        # shellcheck disable=SC2094  # nginx and the redirection both only append to its error log
        setsid nginx -p "$instance/" -c "$config" -e "$instance/error.log" -g 'daemon off;' >>"$instance/error.log" 2>&1 </dev/null &
        ;;
    esac
    server_pid=$!
    for _ in $(seq 100); do
      if [[ $server != apache ]] || cgid_socket_ready "$run/cgid.sock" "$server_pid" www-data; then
        [[ $(curl -s -o /dev/null --max-time 2 -w '%{http_code}' "http://127.0.0.1:$port/index.html") == 200 ]] && return 0
      fi
      kill -0 "$server_pid" 2>/dev/null || break
      sleep 0.1
    done
    stop_server
  done
  cat "$instance/error.log"
  return 1
}

head -c 20000 /dev/zero | tr '\0' a >"$WORK/big-body"
for server in apache lighttpd nginx; do
  if ! start_server "$server"; then
    fail "$server starts with the package's configuration"
    continue
  fi
  pass "$server starts with the package's configuration (port $port)"
  program=http://127.0.0.1:$port/tienda/tesmer.exe
  code=$(fetch azucar "$program?TextoABuscar=az%FAcar&NumeroPagina=1")
  expect "$server: 'azúcar' answers 200 with products ($code, $(count azucar '<form name=prod'))" \
    test "$code" = 200 -a "$(count azucar '<form name=prod')" -gt 0
  expect "$server: the page holds the offers block of /etc/torvane-search" grep -qaF 'OFERTAS DEL MES' "$work/azucar"
  fetch acido1 "$program?TextoABuscar=%E1cido&NumeroPagina=1" >/dev/null
  acids=$(grep -ao '<b>[0-9]*</b> art&iacute;culos' "$work/acido1" | grep -o '[0-9]*' | head -n 1)
  link=$(grep -ao 'href="tesmer.exe?[^"]*&NumeroPagina=2"' "$work/acido1" | head -n 1 | sed 's/^href="//; s/"$//')
  expect "$server: 'ácido' finds more than a page (${acids:-none}) and links page 2 ($link)" \
    test "${acids:-0}" -gt 15 -a "$link" = "tesmer.exe?TextoABuscar=%C1CIDO&NumeroPagina=2"
  code=$(fetch acido2 "http://127.0.0.1:$port/tienda/$link")
  expect "$server: the pager link of 'ácido' leads to page 2, from product 16" \
    test "$code:$(grep -aom1 '<form name=prod[0-9]*' "$work/acido2"):$(count acido2 '<form name=prod')" = "200:<form name=prod16:$((${acids:-0} - 15))"
  expect "$server: TRACE is refused (405)" test "$(fetch trace "$program" -X TRACE)" = 405
  expect "$server: path info after the program is refused (404)" test "$(fetch pathinfo "$program/extra")" = 404
  code=$(fetch big "$program" --data-binary "@$WORK/big-body" -H 'Content-Type: application/x-www-form-urlencoded')
  expect "$server: a body over 16 KiB is refused (413)" test "$code" = 413
  got=$(framing_headers azucar)
  expect "$server: the framing, type and referrer headers arrive ($got)" test "$got" = "$framing_expected"
  fetch site "http://127.0.0.1:$port/index.html" >/dev/null
  expect "$server: the shop's own pages carry them too" test "$(header site X-Frame-Options)" = SAMEORIGIN
  if [[ $server == apache ]]; then
    written=$(grep -av '^\[[A-Z][a-z][a-z] ' "$instance/error.log") || true
  else
    written=$(cat "$instance/cgi-stderr.log")
  fi
  expect "$server: the program wrote nothing on its standard error${written:+: $written}" test -z "$written"
  stop_server
done

# --- Purge.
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
snapshot >"$WORK/after"
expect "the web servers' folders and the overrides are as before the install" diff "$WORK/before" "$WORK/after"
expect "the shop's own site is untouched" test "$(cat "$docroot/index.html")" = '<html>the shop</html>'

finish
