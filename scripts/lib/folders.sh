# The folders the servers' users (postgres, www-data) read and write, with the
# Unix sockets inside them, one or two levels down. A socket's path holds at
# most 107 bytes, so such a folder's path may be at most this long:
folder_length_limit=80

# reachable_folder NAME PREFERRED KEY USER...: prints PREFERRED when its path
# fits the limit and, under root, every USER that exists can enter it (or the
# deepest part of it that exists yet); otherwise /tmp/torvane-NAME-<hash of KEY>,
# the same folder for the same KEY every time.
reachable_folder() {
  local name=$1 preferred=$2 key=$3 user probe
  shift 3
  if ((${#preferred} <= folder_length_limit)); then
    probe=$preferred
    while [[ ! -d $probe ]]; do probe=$(dirname "$probe"); done
    local reachable=1
    if ((EUID == 0)); then
      for user in "$@"; do
        id "$user" >/dev/null 2>&1 || continue
        runuser -u "$user" -- test -x "$probe" || reachable=0
      done
    fi
    if ((reachable)); then
      echo "$preferred"
      return
    fi
  fi
  echo "/tmp/torvane-$name-$(printf '%s' "$key" | sha1sum | cut -c1-12)"
}
