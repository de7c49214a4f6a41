# Apache httpd as an instance of our own (the demo's), with mod_cgid: the
# functions scripts/lib/web.sh names for every kind of web server.

apache_programs() { echo apache2; }

# apache_user_lines USER: Apache refuses to serve as root, so started as root
# it needs a user for its children (and so for the program).
apache_user_lines() {
  ((EUID == 0)) || return 0
  [[ -n $1 ]] || { note "Apache started as root needs a user to run the program as"; return 1; }
  printf 'User %s\nGroup %s\n' "$1" "$1"
}

# One more variable in the program's environment.
apache_environment_line() { printf 'SetEnv %s "%s"\n' "$1" "${2//\"/\\\"}"; }

apache_check() { apache2 -t -f "$1"; }

# apache_start CONFIG FOLDER LOGS RUN USER PROGRAM_DIR: Apache passes its own
# PATH on to the program, so it starts with a fixed one, not the caller's. The
# program's standard error goes into Apache's ErrorLog.
apache_start() {
  local config=$1 folder=$2 logs=$3 run=$4 user=$5 pid
  setsid env -i PATH=/usr/bin:/bin "$(command -v apache2)" -f "$config" -DFOREGROUND </dev/null >>"$logs/error.log" 2>&1 &
  pid=$!
  echo "$pid $config" >"$folder/servers.pid"
  # No request before the CGI daemon is ready; the caller sees a server that
  # ended.
  wait_until 10 "Apache's CGI daemon" apache_cgid_ready_or_ended "$run/cgid.sock" "$pid" "$user" || true
}

apache_cgid_ready_or_ended() { cgid_socket_ready "$@" || ! kill -0 "$2" 2>/dev/null; }

# cgid_socket_ready SCRIPT_SOCK PID [USER]: the CGI daemon of the Apache whose
# main process is PID has its socket (SCRIPT_SOCK with ".PID" appended) ready
# for the workers. The daemon starts beside the workers, binds the socket for
# root alone and only then hands it to the server's USER (when Apache runs as
# root): a request in that moment is refused with 503 and an "unable to
# connect to cgi daemon" error, so a start waits for this before its first
# request.
cgid_socket_ready() {
  local socket=$1.$2
  [[ -S $socket ]] && { [[ -z ${3:-} ]] || [[ $(stat -c %U "$socket") == "$3" ]]; }
}

apache_program_stderr_file() { echo "$1/error.log"; }

# What the program wrote on its standard error: mod_cgid writes it into the
# server's error log, between Apache's own "[date] [module:level] ..."
# messages; its own reports about running the program ([cgid:...]) count too.
apache_program_stderr() {
  local line='^\[[A-Z][a-z][a-z] [A-Z][a-z][a-z] [ 0-9][0-9] [0-9:.]* [0-9]*\] \['
  grep -av "$line" "$1/error.log"
  grep -a "${line}cgid:" "$1/error.log"
  return 0
}
