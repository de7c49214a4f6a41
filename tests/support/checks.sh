# Checks of the shell tests (sourced): each check prints one "ok:" or "FAIL:"
# line and the failures are counted, so a test reports every failed check
# before it ends with `finish`.
failures=0
pass() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() {  # expect DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
finish() {
  ((failures == 0)) || { echo "$failures failure(s)"; exit 1; }
  echo "all passed"
}
