# HTTP requests of the shell tests (sourced after shell_test.sh's $work): each
# response kept under a name in $work, its headers beside it.
# shellcheck disable=SC2154  # work comes from shell_test.sh

# fetch NAME URL [curl options]: body to $work/NAME, headers to $work/NAME.h;
# prints the status code.
fetch() {
  local name=$1 url=$2
  shift 2
  curl -s --max-time 20 -D "$work/$name.h" -o "$work/$name" -w '%{http_code}' "$@" "$url"
}

# header NAME FIELD: the value of a header of response NAME (its name in any
# case; the last one, after a redirect or an interim answer).
header() { grep -ai "^$2:" "$work/$1.h" | tail -n 1 | tr -d '\r' | sed 's/^[^:]*: *//'; }

# count NAME TEXT: how many times TEXT occurs in the body of response NAME.
count() { grep -aoF -- "$2" "$work/$1" | wc -l; }

# occurrences NAME FIELD: every value of a header of response NAME, in order,
# joined by "," (empty when it has none).
occurrences() { grep -ai "^$2:" "$work/$1.h" | tr -d '\r' | sed 's/^[^:]*: *//' | paste -sd, -; }

# framing_headers NAME: the headers a shop shown in its own frameset sends
# (framing, type sniffing, referrer), joined by "|", each with every value it
# came with (a header sent twice shows both); framing_expected is what every
# answer of the shop carries.
framing_headers() {
  echo "$(occurrences "$1" Content-Security-Policy)|$(occurrences "$1" X-Frame-Options)|$(occurrences "$1" X-Content-Type-Options)|$(occurrences "$1" Referrer-Policy)"
}
# shellcheck disable=SC2034  # read by the tests
framing_expected="frame-ancestors 'self'|SAMEORIGIN|nosniff|strict-origin-when-cross-origin"

# The Strict-Transport-Security the answers checked by carries_headers must
# carry, once: none over plain HTTP (set it to the HTTPS edge's value there).
expected_hsts=""

# carries_headers NAME: response NAME carries the four headers once each, and
# Strict-Transport-Security as expected_hsts says.
carries_headers() {
  local got hsts="no HSTS"
  got="$(framing_headers "$1")|$(occurrences "$1" Strict-Transport-Security)"
  [[ -z $expected_hsts ]] || hsts="HSTS once"
  expect "$1: the framing, type and referrer headers once each, $hsts ($got)" test "$got" = "$framing_expected|$expected_hsts"
}

# check_answer NAME STATUS URL [curl options]: the answer to the request has STATUS
# and carries the headers (carries_headers).
check_answer() {
  local code
  code=$(fetch "$1" "${@:3}")
  expect "$1: answered $2 ($code)" test "$code" = "$2"
  carries_headers "$1"
}
