#!/usr/bin/env bash
# The demo shop with plain HTTP, through the web server the running demo
# uses (lighttpd, Apache httpd or nginx; the same checks for each): searches
# by GET and POST, headers and every Latin-1 byte, the pager, every link of a
# results page, the static site, the request-size limit and hostile requests.
# shellcheck source=tests/support/shell_test.sh
source "$(dirname "$0")/../support/shell_test.sh"
read_shop || exit 1
base=$shop_url
server=${shop[WEB_SERVER]}
echo "web server: $server"
program=$program_url

has_bytes() { grep -qaF -- "$2" "$work/$1"; }
# ends_page NAME: the body ends as a whole page does (results or none found).
ends_page() { whole_page "$work/$1"; }

# A request left unfinished, sent first and read at the end: Apache answers it
# with 408 after its Timeout (30 s). lighttpd and nginx close such a
# connection after 60 s without an answer, so there is nothing to read there.
if [[ $server == apache ]]; then
  (exec 3<>"/dev/tcp/127.0.0.1/${shop[PORT]}" && printf 'GET /centro.htm HTTP/1.1\r\nHost: 127.0.0.1\r\n' >&3 &&
    timeout 45 cat <&3 >"$work/unfinished.raw") &
  unfinished=$!
fi

# --- A search by GET: the page, its header, Latin-1 bytes.
expect "GET search answers 200" test "$(fetch crema1 "$program?TextoABuscar=crema&NumeroPagina=1")" = 200
expect "Content-type header is text/html" test "$(header crema1 Content-type)" = "text/html"
expect "the page declares ISO-8859-1" has_bytes crema1 'charset=iso-8859-1'
expect "the request note comes as Latin-1 bytes" has_bytes crema1 $'\xBF Todav\xEDa no has encontrado'
expect "no UTF-8 in the page" test "$(grep -acP '\xC3[\x80-\xBF]' "$work/crema1")" = 0
expect "page 1 lists 15 products" test "$(count crema1 '<form name=prod')" = 15
matches=$(grep -ao '<b>[0-9]*</b> art&iacute;culos' "$work/crema1" | grep -o '[0-9]*' | head -n 1)
expect "more than one page of products match 'crema' ($matches)" test "${matches:-0}" -gt 15

# --- The same search by POST gives the same page.
expect "POST search answers 200" test "$(fetch crema1post "$program" --data 'TextoABuscar=crema&NumeroPagina=1')" = 200
expect "POST and GET give the same page" cmp -s "$work/crema1" "$work/crema1post"
code=$(fetch chunked "$program" --data 'TextoABuscar=crema&NumeroPagina=1' -H 'Transfer-Encoding: chunked')
# shellcheck disable=SC2016  # expanded when expect runs it
expect "a chunked POST gives the same page, or is refused with 411 ($code)" \
  eval '[[ $code == 411 ]] || { [[ $code == 200 ]] && cmp -s "$work/crema1" "$work/chunked"; }'

# --- A body the program does not decode (another content type, a GET with a
# body) is read and dropped: the no-results page, 200 and whole, every time
# (Apache's mod_cgid broke the response when the program exited with the body
# unread). lighttpd refuses a GET with a body itself (400).
fetch none "$program" >/dev/null
# undecoded NAME [curl options]: the search as a body, which the program drops;
# on a failure, adds NAME and the status code to $failed.
undecoded() {
  local code
  rm -f "$work/$1"
  code=$(fetch "$1" "$program" --data-binary 'TextoABuscar=crema&NumeroPagina=1' "${@:2}")
  [[ $code == 200 ]] && cmp -s "$work/none" "$work/$1" && return
  # lighttpd refuses a GET with a body itself.
  [[ $1 == get && $server == lighttpd && $code == 400 ]] && return
  failed+="$1 ($code, $(stat -c %s "$work/$1" 2>/dev/null || echo 0) bytes) "
}
failed=""
for _ in $(seq 20); do
  undecoded charset -H 'Content-Type: application/x-www-form-urlencoded; charset=UTF-8'
  undecoded multipart -H 'Content-Type: multipart/form-data; boundary=x'
  undecoded text -H 'Content-Type: text/plain'
  undecoded untyped -H 'Content-Type:'
  undecoded get -X GET
done
expect "a body the program does not decode gives the whole no-results page, 20 times each (failed: ${failed:-none})" \
  test -z "$failed"

# --- Every byte a Latin-1 form can send (%01-%FF) passes the web server in
# the query (below A0 in a field the program does not read, beside an empty
# search, which needs no database); for the Latin-1 letters and signs
# (%A0-%FF) a GET search for a<byte> gives the same page as the POST. One
# curl each, over one kept-alive connection.
for byte in $(seq 1 255); do
  if ((byte < 160)); then
    printf 'url = "%s?TextoABuscar=&x=a%%%02X"\noutput = "%s/get%02X"\n' "$program" "$byte" "$work" "$byte"
  else
    printf 'url = "%s?TextoABuscar=a%%%02X&NumeroPagina=1"\noutput = "%s/get%02X"\n' "$program" "$byte" "$work" "$byte"
  fi
done >"$work/get.cfg"
for byte in $(seq 160 255); do
  ((byte == 160)) || echo next
  # Options end at each "next": every request names its own.
  printf 'url = "%s"\ndata = "TextoABuscar=a%%%02X&NumeroPagina=1"\noutput = "%s/post%02X"\nwrite-out = "%%{http_code}\\n"\n' \
    "$program" "$byte" "$work" "$byte"
done >"$work/post.cfg"
answers=$(curl -s --max-time 600 -w '%{http_code} %{url}\n' -K "$work/get.cfg")
refused=$(grep -v '^200 ' <<<"$answers" | grep -o 'a%[0-9A-F][0-9A-F]' | cut -c3- | tr '\n' ' ')
expect "a GET with a%<byte> in the query answers 200 for every byte 01-FF (refused: ${refused:-none})" \
  test "$(grep -c '^200 ' <<<"$answers"):${refused:-none}" = "255:none"
post_codes=$(curl -s --max-time 600 -K "$work/post.cfg" | sort | uniq -c | tr -s ' \n' '  ')
expect "a POST search for a<byte> answers 200 for every byte A0-FF ($post_codes)" test "$post_codes" = " 96 200 "
differing=""
for byte in $(seq 160 255); do
  hex=$(printf '%02X' "$byte")
  cmp -s "$work/get$hex" "$work/post$hex" && ends_page "get$hex" || differing+="$hex "
done
expect "GET and POST give the same whole page for every byte A0-FF (differing: ${differing:-none})" test -z "$differing"
expect "the Latin-1 letter reaches the page as one byte (a%F1 -> A\\xD1)" has_bytes getF1 $'A\xD1'

# --- The pager: every page link works and lists the right products.
pages=$(grep -ao 'href="tesmer.exe?TextoABuscar=CREMA&NumeroPagina=[0-9]*"' "$work/crema1" | grep -o '[0-9]*"$' | tr -d '"')
expect "the pager links every page" test "${pages//$'\n'/ }" = "$(seq -s ' ' 1 $(((matches + 14) / 15)))"
for page in $pages; do
  code=$(fetch "page$page" "${program}?TextoABuscar=CREMA&NumeroPagina=$page")
  first=$(((page - 1) * 15 + 1))
  expect "pager link $page answers 200 and starts at product $first" \
    test "$code:$(grep -aom1 '<form name=prod[0-9]*' "$work/page$page")" = "200:<form name=prod$first"
done

# --- Every picture and link of results pages lands on a real file.
fetch solar "$program?TextoABuscar=solar&NumeroPagina=1" >/dev/null
expect "'solar' lists categories" has_bytes solar 'LISTADO POR CATEGOR'
targets=$(cat "$work/crema1" "$work/solar" | grep -aoE "(\.\./[A-Za-z_]+/[^'\" >]+|\.\./[a-z]+[A-Za-z]?\.(htm|css))|src='ccompra.js'" |
  sed "s/^src='//; s/'$//" | sort -u)
missing=0
for target in $targets; do
  code=$(curl -s --max-time 10 -o /dev/null -w '%{http_code}' "${base}tienda/$target")
  [[ $code == 200 ]] || { echo "  $target -> $code"; missing=$((missing + 1)); }
done
expect "all $(wc -w <<<"$targets") link and picture targets of two results pages answer 200" test "$missing" = 0
expect "the backslash link of the request note has its page" \
  test "$(curl -s -o /dev/null -w '%{http_code}' "${base}loquebuscabas.htm")" = 200

# --- An accented search over more than one page, and its pager.
fetch acido1 "$program?TextoABuscar=%E1cido&NumeroPagina=1" >/dev/null
acids=$(grep -ao '<b>[0-9]*</b> art&iacute;culos' "$work/acido1" | grep -o '[0-9]*' | head -n 1)
expect "more than one page of products match 'ácido' (${acids:-none})" test "${acids:-0}" -gt 15
link=$(grep -ao 'href="tesmer.exe?[^"]*&NumeroPagina=2"' "$work/acido1" | head -n 1 | sed 's/^href="//; s/"$//')
expect "page 1 of 'ácido' links page 2 with the upper-cased text ($link)" \
  test "$link" = "tesmer.exe?TextoABuscar=%C1CIDO&NumeroPagina=2"
code=$(fetch acido2 "${base}tienda/$link")
expect "the pager link of 'ácido' leads to page 2: 200, from product 16, the rest of the products" \
  test "$code:$(grep -aom1 '<form name=prod[0-9]*' "$work/acido2"):$(count acido2 '<form name=prod')" = "200:<form name=prod16:$((${acids:-0} - 15))"

# --- A Latin-1 search text (%F3 = ó) finds accented names.
fetch accent "$program?TextoABuscar=protecci%F3n&NumeroPagina=1" >/dev/null
expect "'protecci%F3n' finds 'Protección solar'" has_bytes accent $'>Protecci\xF3n solar</a>'

# --- The health check beside the program reaches the catalogue as a search does.
expect "the health check answers 200" test "$(fetch health "${base}tienda/health.exe")" = 200

# --- The static site.
for path in "" index.html dcha.htm menu.htm centro.htm arriba.htm loquebuscabas.htm estilos2.css tienda/ccompra.js; do
  expect "/$path answers 200" test "$(fetch static "$base$path")" = 200
done
fetch static "${base}centro.htm" >/dev/null
expect "static pages are served as ISO-8859-1" test "$(header static Content-Type)" = "text/html; charset=iso-8859-1"

# --- Limits and hostile requests: refused or answered, never a hang or a crash.
head -c 65536 /dev/zero | tr '\0' 'a' >"$work/big-body"
expect "a 64 KiB POST is refused with 413" \
  test "$(fetch big "$program" --data-binary "@$work/big-body" -H 'Content-Type: application/x-www-form-urlencoded')" = 413
code=$(fetch big "$program" --data-binary "@$work/big-body" -H 'Transfer-Encoding: chunked')
# shellcheck disable=SC2016  # expanded when expect runs it
expect "a chunked 64 KiB POST is refused with 413 or 411 ($code)" eval '[[ $code == 41[13] ]]'
long=$(printf 'x%.0s' $(seq 3000))
whole_answer() { test "$1" = 200 && ends_page hostile; }
for query in "TextoABuscar=%zz%&NumeroPagina=%" "TextoABuscar=$long" "TextoABuscar=crema&NumeroPagina=99999999999" \
  "TextoABuscar=crema&NumeroPagina=-3" "%%%%&&&===" "TextoABuscar=%C3%A1%80%9F%27%22%3C&NumeroPagina=1"; do
  expect "hostile query ${query:0:40} answers 200 with a whole page" whole_answer "$(fetch hostile "$program?$query")"
done
expect "an encoded zero byte in the query reaches the program, which answers a whole page" \
  whole_answer "$(fetch hostile "$program?TextoABuscar=%00crema")"
code=$(fetch badpath "${base}index%C1.html")
if [[ $server == lighttpd ]]; then
  expect "a path that is not UTF-8 is refused (403)" test "$code" = 403
else
  expect "a path that is not UTF-8 finds no file (404)" test "$code" = 404
fi
expect "an encoded zero byte in a POST body reaches the program, which answers a whole page" \
  whole_answer "$(fetch hostile "$program" --data 'TextoABuscar=%00crema&NumeroPagina=1')"
# --- Path info after the program is not the program's (the page's relative
# links would break below it).
for path in "tienda/tesmer.exe/extra" "tienda/tesmer.exe/" "tienda/tesmer.exe/x?TextoABuscar=crema&NumeroPagina=1"; do
  expect "/$path is not the program's (404)" test "$(fetch pathinfo "$base$path")" = 404
done

# --- The headers a framed shop needs, on every answer: the program's pages,
# the static pages, and every answer the server makes itself (lighttpd's are
# made before its header rules run unless its error handler runs them); no
# script policy (the pages' inline scripts and javascript: links must run)
# and no HSTS over plain HTTP. Every method but GET, HEAD and POST is
# refused, on the program and on a static page alike (the program would answer
# PUT or DELETE with a page, TRACE would echo the request or reach the
# program). The statuses where the servers differ:
# lighttpd counts the request line in its header limit (431 for a long URL)
# and answers a method it does not know with 501; Apache and nginx answer a
# header over their limit with 400.
long_text=$(head -c 10000 /dev/zero | tr '\0' x)
declare -A own=([long_url]=414 [long_header]=431 [unknown_method]=405)
case $server in
  lighttpd) own[long_url]=431 own[unknown_method]=501 ;;
  *) own[long_header]=400 ;;
esac
check_answer search 200 "$program?TextoABuscar=crema&NumeroPagina=1"
check_answer static 200 "${base}centro.htm"
check_answer not-found 404 "${base}no-such-page.htm"
check_answer path-info 404 "$program/extra"
check_answer no-host 400 "$program" -H 'Host:'
check_answer space-in-header-name 400 "$program" -H 'Bad Header: x'
check_answer target-without-slash 400 "$base" --request-target x
for method in PUT DELETE OPTIONS PATCH TRACE PROPFIND; do
  check_answer "$method-program" 405 "$program" -X "$method"
  check_answer "$method-static-page" 405 "${base}centro.htm" -X "$method"
done
expect "the refused TRACE does not echo the request" eval '! has_bytes TRACE-program "TRACE /"'
check_answer unknown-method "${own[unknown_method]}" "$program" -X FOO
check_answer body-too-large 413 "$program" --data-binary "@$work/big-body" -H 'Content-Type: application/x-www-form-urlencoded'
check_answer long-url "${own[long_url]}" "$program?TextoABuscar=$long_text"
check_answer long-header "${own[long_header]}" "$program" -H "X-Long: $long_text"

# --- A HEAD answers as the GET of the same URL: the same status and headers
# (the date aside), and the GET's length or none.
same_headers() { grep -aviE '^(date|content-length|transfer-encoding):' "$work/$1.h" | tr -d '\r' | sort; }
for url in "$program?TextoABuscar=crema&NumeroPagina=1" "$program?TextoABuscar=zzyzx&NumeroPagina=1" \
  "${base}centro.htm" "${base}no-such-page.htm"; do
  fetch get "$url" >/dev/null
  fetch head "$url" -I >/dev/null
  length=$(header head Content-Length)
  expect "HEAD ${url#"$base"} answers with the GET's status and headers" cmp -s <(same_headers get) <(same_headers head)
  expect "HEAD ${url#"$base"} sends the GET's length ($(stat -c %s "$work/get") bytes) or none (${length:-none})" \
    test "${length:-none}" = none -o "$length" = "$(stat -c %s "$work/get")"
done

if [[ $server == apache ]]; then
  wait "$unfinished"
  sed -n '1,/^\r\?$/p' "$work/unfinished.raw" >"$work/unfinished.h"
  expect "an unfinished request is answered 408 ($(head -n 1 "$work/unfinished.h" | tr -d '\r'))" \
    grep -q '^HTTP/1.1 408 ' "$work/unfinished.h"
  carries_headers unfinished
fi

expect "the shop still answers afterwards" test "$(fetch after "$program?TextoABuscar=gel&NumeroPagina=1")" = 200

finish
