#!/usr/bin/env bash
# A standby stopped in the middle of a load: only the searches in flight on
# it fail, and they fail in order (503 with the database-down line, one line on
# the program's standard error each) and are sent again to the other web
# server; or, when only the data-source check's session ended, the whole page
# comes below the database-down line; once HAProxy has taken it out, every
# search is whole; started again, it serves again.
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"
prepare_expected

# quiet_load NAME REQUESTS CONCURRENCY: a whole_load that writes nothing on
# the program's standard error.
quiet_load() {
  local before
  before=$(stderr_lines)
  whole_load "$@"
  expect "$1: nothing on the program's standard error" test "$(stderr_lines)" = "$before"
}

# served_again: each web server's health check answers 200 again. A server
# login that failed while a standby stopped makes its pooler refuse new
# clients for a moment (server_login_retry): a search then gets the
# database-down line, so the loads that must be whole wait for this first.
served_again() {
  local key
  for key in WEB1 WEB2; do
    [[ $(fetch health "http://127.0.0.1:${parts[${key}_PORT]}/tienda/health.exe") == 200 ]] || return 1
  done
}

quiet_load warm-up 8 8

# The load, with standby1 stopped (fast shutdown: its sessions end at once)
# when a quarter of it has been answered.
before=$(stderr_lines)
load_cycle "$work/during" 8 120 &
loader=$!
wait_answered "$work/during" 30
$cluster catalogue-db standby1 stop
wait "$loader"
summary=$(summarise "$work/during")
awk '{ print "  during: " $0 }' <<<"$summary"
errors=$(($(stderr_lines) - before))
count() { awk -v pattern="$1" '$2 ~ pattern { n += $1 } END { print n + 0 }' <<<"$summary"; }
failed=$(count '/down$')
expect "during: every answer is whole, whole below the database-down line, or 503 with that line alone" \
  test -z "$(grep -vE '^[0-9]+ (200/0/(whole|recovered)|503/0/down)$' <<<"$summary")"
# A failed search that HAProxy sent again logged its line too.
expect "during: a stderr line for each search that failed ($failed answered 503, $errors lines)" test "$errors" -ge "$failed"
not_whole=$(($(count .) - $(count '/whole$')))
expect "during: only searches in flight when it stopped (at most 8) are not whole ($not_whole)" test "$not_whole" -le 8
sed -n "$((before + 1)),\$p" <(cat "$CLUSTER_HOME"/web{1,2}/cgi-stderr.log) | sort | uniq -c | sed 's/^/  stderr: /'

if noticed=$(wait_state standby1 DOWN); then pass "HAProxy took standby1 out ($noticed after the load)"; else fail "HAProxy never took standby1 out"; fi
wait_until 10 "the health checks" served_again || fail "the web servers' health checks failed with standby2 up"
quiet_load "standby1 down" 24 8

# Started again, it serves again: with standby2 stopped, standby1 serves alone.
$cluster catalogue-db standby1 start >/dev/null
if took=$(wait_state standby1 UP); then pass "HAProxy took standby1 back ($took)"; else fail "HAProxy never took standby1 back"; fi
$cluster catalogue-db standby2 stop
wait_state standby2 DOWN >/dev/null || fail "HAProxy never took standby2 out"
wait_until 10 "the health checks" served_again || fail "the web servers' health checks failed with standby1 up"
quiet_load "standby1 alone" 8 4
$cluster catalogue-db standby2 start >/dev/null
wait_state standby2 UP >/dev/null || fail "HAProxy never took standby2 back"
quiet_load "both standbys again" 8 8
finish
