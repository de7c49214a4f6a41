# The scripts that run servers (catalogue-db, demo, cluster) each have a verb
# `env` that prints KEY=value lines: sockets, ports, pids, files, states. The
# other scripts and the tests read those, never the status text for people.

# read_env ARRAY COMMAND...: runs COMMAND and puts its KEY=value lines into
# the associative array named ARRAY (declared by the caller).
# shellcheck disable=SC2034  # into names the caller's array, which the caller reads
read_env() {
  local -n into=$1
  shift
  local output line
  output=$("$@") || return 1
  into=()
  while IFS= read -r line; do
    [[ $line == [A-Z]*=* ]] && into[${line%%=*}]=${line#*=}
  done <<<"$output"
  return 0
}
