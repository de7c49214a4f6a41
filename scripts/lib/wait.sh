# wait_until [--every SECONDS] TIMEOUT REASON COMMAND...: runs COMMAND (in this
# shell, so it may set variables) every 0.1 s, or every SECONDS, until it
# succeeds. After TIMEOUT whole seconds it gives up: it says what it waited
# for (REASON) and fails.
wait_until() {
  local every=0.1
  if [[ $1 == --every ]]; then every=$2; shift 2; fi
  local timeout=$1 reason=$2
  shift 2
  local deadline=$((${EPOCHREALTIME/./} + timeout * 1000000))
  until "$@"; do
    if ((${EPOCHREALTIME/./} >= deadline)); then
      note "gave up after $timeout s waiting for $reason"
      return 1
    fi
    sleep "$every"
  done
}

# at_least N COMMAND...: COMMAND prints a number of at least N (a condition
# for wait_until).
at_least() { (($("${@:2}") >= $1)); }

# now_ms: milliseconds since the epoch.
now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }
