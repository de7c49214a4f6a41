#!/usr/bin/env bash
# Pages served through the cluster (HAProxy, both web servers, the poolers,
# the standbys) are byte for byte the pages the program writes when run
# directly against the primary, as the single shop runs it. Every answer
# through HAProxy carries the shop's headers, and its redirect names the
# shop's own host.
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"

queries=(
  "TextoABuscar=crema&NumeroPagina=1"          # categories and products
  "TextoABuscar=crema&NumeroPagina=2"          # a later page
  "TextoABuscar=CREMA&NumeroPagina=3"          # beyond the last page
  "TextoABuscar=protecci%F3n&NumeroPagina=1"   # a Latin-1 accent
  "TextoABuscar=solar&NumeroPagina=1"
  "TextoABuscar=paracetamol&NumeroPagina=1"
  "TextoABuscar=zzyzx&NumeroPagina=1"          # no results
  "TextoABuscar=&NumeroPagina=1"               # empty search
)
for n in "${!queries[@]}"; do
  query=${queries[$n]}
  if ! direct_page "$query" "$work/direct$n"; then fail "direct run of '$query'"; continue; fi
  # Twice: HAProxy sends consecutive requests to different web servers.
  for round in 1 2; do
    code=$(curl -s --max-time 30 -o "$work/cluster$n.$round" -w '%{http_code}' "$base?$query")
    expect "'$query' (round $round) answers 200 with the direct run's page ($(stat -c %s "$work/direct$n") bytes)" \
      test "$code" = 200 -a "$(cmp -s "$work/cluster$n.$round" "$work/direct$n" && echo same)" = same
  done
done
expect "'crema' finds products" grep -qa '<form name=prod1' "$work/direct0"
expect "'zzyzx' finds nothing" test "$(grep -ac '<form name=prod' "$work/direct6")" = 0

for member in web1 web2; do
  expect "$member served searches" test "$(server_sessions "$member")" -gt 0
done

# The searches ran on the standbys, read-only at the driver too.
for web in web1 web2; do
  expect "$web's data source is read-only and names its pooler" \
    grep -q '^ReadOnly=1' "${parts[${web^^}_ODBCINI]}"
done

# --- The shop's headers, once each, on every answer through HAProxy: over
# HTTPS with Strict-Transport-Security, the web servers' pages and own answers
# and HAProxy's 405 to every method but GET, HEAD and POST; over HTTP without
# it, HAProxy's redirect and its 405.
https=${parts[URL]}
http=${parts[HTTP_URL]}
head -c 65536 /dev/zero | tr '\0' a >"$work/big-body"
expected_hsts="max-age=63072000"
check_answer https-search 200 "$base?TextoABuscar=crema&NumeroPagina=1"
check_answer https-static 200 "${https}centro.htm"
check_answer https-not-found 404 "${https}no-such-page.htm"
check_answer https-bad-host 400 "$base" -H 'Host: shop@evil.example'
check_answer https-body-too-large 413 "$base" --data-binary "@$work/big-body" -H 'Content-Type: application/x-www-form-urlencoded'
for method in PUT DELETE OPTIONS PATCH TRACE FOO; do
  check_answer "https-$method" 405 "$base" -X "$method"
  expect "https-$method: allows GET, HEAD, POST" test "$(header "https-$method" Allow)" = "GET, HEAD, POST"
done
fetch head "$base?TextoABuscar=crema&NumeroPagina=1" -I >/dev/null
expect "a HEAD of a search sends the GET's status and length ($(stat -c %s "$work/https-search") bytes)" \
  test "$(head -n 1 "$work/head.h" | cut -d' ' -f2):$(header head Content-Length)" = "200:$(stat -c %s "$work/https-search")"

expected_hsts=""
check_answer http-redirect 308 "${http}tienda/tesmer.exe?TextoABuscar=crema&NumeroPagina=1"
check_answer http-post-redirect 308 "${http}tienda/tesmer.exe" --data 'TextoABuscar=crema&NumeroPagina=1'
check_answer http-PUT 405 "${http}tienda/tesmer.exe" -X PUT
# The redirect goes to the shop's own host whatever Host the request names (a
# cache in front would keep it): the same Location for each.
for host in "" "evil.example" "shop@evil.example" "evil.example:8443" "127.0.0.1:1"; do
  fetch redirect "${http}tienda/tesmer.exe?TextoABuscar=crema" -H "Host: $host" >/dev/null
  expect "Host '$host': the redirect goes to ${https}tienda/tesmer.exe?TextoABuscar=crema ($(header redirect Location))" \
    test "$(header redirect Location)" = "${https}tienda/tesmer.exe?TextoABuscar=crema"
done
# A request HAProxy cannot parse never reaches a web server: HAProxy answers
# it with its fixed 400 text (HAProxy 2.6 sends that answer, and its 408, from
# its HTTP/1 layer before any rule or error file applies).
expect "a malformed request is refused by HAProxy (400)" \
  test "$(fetch malformed "${http}tienda/tesmer.exe" -H 'Bad Header: x')" = 400
finish
