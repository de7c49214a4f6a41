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

# process_cpu_ms PID...: the CPU time in ms used so far by the process trees
# of PID...: each process, every process below it, and the children they have
# reaped (the searches a web server ran, the backends a PostgreSQL server
# ended).
process_cpu_ms() {
  local -A children=()
  local pid parent ticks=0
  while read -r pid parent; do children[$parent]+=" $pid"; done < <(ps -e -o pid=,ppid=)
  for pid in "$@"; do ticks=$((ticks + $(tree_ticks "$pid"))); done
  echo $((ticks * 1000 / $(getconf CLK_TCK)))
}

# tree_ticks PID: the clock ticks of one tree, below process_cpu_ms (which
# gives the table of children).
tree_ticks() {
  local stat fields total child
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || { echo 0; return; }
  stat=${stat##*) }
  read -r -a fields <<<"$stat"
  # After the command: state is field 0, utime 11, stime 12, cutime 13, cstime 14.
  total=$((fields[11] + fields[12] + fields[13] + fields[14]))
  for child in ${children[$1]:-}; do total=$((total + $(tree_ticks "$child"))); done
  echo "$total"
}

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
