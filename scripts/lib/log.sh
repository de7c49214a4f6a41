# Messages for people, on standard error, prefixed with the script's name.
log_name=${log_name:-$(basename "$0" .sh)}
note() { echo "$log_name: $*" >&2; }
die() { note "$@"; exit 1; }

# usage: prints the comment at the top of the calling script (its usage) and
# exits with status 2.
usage() {
  sed -n '2,/^set -euo/p' "$0" | sed '/^set -euo/d; /^source /d; s/^# \{0,1\}//' >&2
  exit 2
}
