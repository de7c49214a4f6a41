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

# framing_headers NAME: the headers a shop shown in its own frameset sends
# (framing, type sniffing, referrer), joined by "|"; framing_expected is what
# every page of the shop carries.
framing_headers() {
  echo "$(header "$1" Content-Security-Policy)|$(header "$1" X-Frame-Options)|$(header "$1" X-Content-Type-Options)|$(header "$1" Referrer-Policy)"
}
# shellcheck disable=SC2034  # read by the tests
framing_expected="frame-ancestors 'self'|SAMEORIGIN|nosniff|strict-origin-when-cross-origin"
