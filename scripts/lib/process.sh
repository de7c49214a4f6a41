# Processes this project started. A pid file names a process; the process is
# still ours while its command line holds a marker of ours (its configuration
# file or socket): a pid taken over by another process, or a process that has
# ended (a zombie has no command line), is not.

# still_ours PID MARKER
still_ours() {
  [[ $1 =~ ^[0-9]+$ && -r /proc/$1/cmdline ]] || return 1
  local command_line
  command_line=$(tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null) || return 1
  [[ $command_line == *"$2"* ]]
}

# our_pid FILE MARKER: prints the pid FILE names (its first word) when that
# process is still ours.
our_pid() {
  [[ -f $1 ]] || return 1
  local pid rest
  read -r pid rest <"$1" || [[ -n $pid ]] || return 1
  still_ours "$pid" "$2" || return 1
  echo "$pid"
}

# stop_process PID MARKER: ends process PID if it is still ours: SIGTERM, then
# SIGKILL after 5 seconds. A process that leads a process group of its own (one
# started in a session of its own) is ended with its whole group, so its
# children go too.
stop_process() {
  local pid=$1 marker=$2 target=$1
  still_ours "$pid" "$marker" || return 0
  [[ $(ps -o pgid= -p "$pid" | tr -d ' ') != "$pid" ]] || target=-$pid
  kill -- "$target" 2>/dev/null || return 0
  wait_until 5 "process $pid to end" not still_ours "$pid" "$marker" 2>/dev/null ||
    kill -9 -- "$target" 2>/dev/null || true
}

not() { ! "$@"; }

# as_user USER COMMAND...: runs COMMAND as USER when this script runs as root
# (from /, since the caller's folder may be one USER cannot enter), otherwise
# as the caller.
as_user() {
  local user=$1
  shift
  if ((EUID == 0)); then (cd / && runuser -u "$user" -- "$@"); else "$@"; fi
}

# pg_bin: the newest installed PostgreSQL's server programs' folder.
pg_bin() {
  local folders=(/usr/lib/postgresql/*/bin)
  [[ -x ${folders[0]}/initdb ]] || return 1
  printf '%s\n' "${folders[@]}" | sort -V | tail -n 1
}
