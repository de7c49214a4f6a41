#!/usr/bin/env bash
# The same requests to the demo shops under lighttpd, Apache httpd and nginx
# give byte-identical pages: searches by GET and POST with Latin-1 bytes,
# pager pages, no results, hostile queries.
#   shop_same_pages_test.sh DEMO_HOME...   the folders of the running shops
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"

# Requests: "GET query" or "POST body".
requests=(
  "GET TextoABuscar=crema&NumeroPagina=1"
  "GET TextoABuscar=CREMA&NumeroPagina=2"
  "POST TextoABuscar=crema&NumeroPagina=2"
  "GET TextoABuscar=%E1cido&NumeroPagina=1"
  "GET TextoABuscar=%C1CIDO&NumeroPagina=2"
  "POST TextoABuscar=%C1CIDO&NumeroPagina=2"
  "GET TextoABuscar=az%FAcar&NumeroPagina=1"
  "GET TextoABuscar=champ%FA&NumeroPagina=1"
  "GET TextoABuscar=solar&NumeroPagina=1"
  "GET TextoABuscar=abeille&NumeroPagina=1"
  "GET TextoABuscar=a%C0%C1%F5%FF%D1%F1&NumeroPagina=1"
  "GET TextoABuscar=a%09b%0D%0Ac%7F&NumeroPagina=1"
  "GET TextoABuscar=ninguno+as%ED&NumeroPagina=1"
  "GET TextoABuscar=&NumeroPagina=1"
  "GET "
  "GET TextoABuscar=%00crema"
  "GET TextoABuscar=%zz%&NumeroPagina=%"
  "GET %%%%&&&==="
  "GET TextoABuscar=crema&NumeroPagina=-3"
  "GET TextoABuscar=%22%3E%3Cimg+src%3Dx%3E&NumeroPagina=1"
  "POST TextoABuscar=gel+%26+crema&NumeroPagina=1"
)

homes=("$@")
servers=()
for home in "${homes[@]}"; do
  DEMO_HOME=$home read_shop || exit 1
  server=${shop[WEB_SERVER]}
  servers+=("$server")
  n=0
  for request in "${requests[@]}"; do
    n=$((n + 1))
    ((n == 1)) || echo next
    case $request in
      "GET "*) printf 'url = "%s?%s"\n' "$program_url" "${request#GET }" ;;
      "POST "*) printf 'url = "%s"\ndata = "%s"\n' "$program_url" "${request#POST }" ;;
    esac
    # Options end at each "next": every request names its own.
    printf 'output = "%s/%s.%d"\nwrite-out = "%%{http_code}\\n"\n' "$work" "$server" "$n"
  done >"$work/$server.cfg"
  curl -s --max-time 120 -K "$work/$server.cfg" >"$work/$server.codes"
done
echo "web servers: ${servers[*]}"

first=${servers[0]}
n=0
for request in "${requests[@]}"; do
  n=$((n + 1))
  before=$failures
  for server in "${servers[@]}"; do
    code=$(sed -n "${n}p" "$work/$server.codes")
    if [[ $code != 200 ]]; then
      fail "$server answers ${code:-nothing} to $request"
    elif ! cmp -s "$work/$first.$n" "$work/$server.$n"; then
      fail "$server and $first give different pages for $request"
    fi
  done
  ((failures > before)) || pass "$request"
done
finish
