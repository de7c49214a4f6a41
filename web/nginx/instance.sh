# nginx as an instance of our own (the demo's), with fcgiwrap running the
# program: the functions scripts/lib/web.sh names for every kind of web
# server.

nginx_programs() { echo nginx fcgiwrap; }

# nginx_user_lines USER: started as root without a user line, nginx's workers
# would run as nobody and could not reach fcgiwrap's socket.
nginx_user_lines() {
  ((EUID == 0)) || return 0
  echo "user ${1:-root};"
}

# The program's environment is fcgiwrap's own (nginx_start), not a line of
# the configuration.
nginx_environment_line() { :; }

nginx_check() { nginx -t -q -p "$2/" -c "$1" -e "$3/error.log"; }

# nginx_start CONFIG FOLDER LOGS RUN USER PROGRAM_DIR [NAME=VALUE...]: fcgiwrap
# on RUN/fcgiwrap.sock, as USER, running the two programs of PROGRAM_DIR and
# nothing else, then nginx. fcgiwrap hands the program its FastCGI parameters
# and its own environment: cleared but for PATH and the NAME=VALUE words (the
# sanitizer settings of a test run). It starts four processes and stays the
# leader of their group (a session of its own), so a stop ends them all. The
# program's standard error is fcgiwrap's.
nginx_start() {
  local config=$1 folder=$2 logs=$3 run=$4 user=$5 programs=$6 as_user=() fcgiwrap_pid
  shift 6
  [[ -z $user ]] || as_user=(setpriv --reuid="$user" --regid="$user" --init-groups)
  rm -f "$run/fcgiwrap.sock"
  setsid env -i PATH=/usr/bin:/bin "$@" "${as_user[@]}" "$(command -v fcgiwrap)" -c 4 -s "unix:$run/fcgiwrap.sock" \
    -p "$programs/tesmer.exe" -p "$programs/health.exe" </dev/null >>"$logs/cgi-stderr.log" 2>&1 &
  fcgiwrap_pid=$!
  # shellcheck disable=SC2094  # nginx and the redirection both only append to its error log
  setsid nginx -p "$folder/" -c "$config" -e "$logs/error.log" -g 'daemon off;' </dev/null >>"$logs/error.log" 2>&1 &
  printf '%s %s\n%s %s\n' "$!" "$config" "$fcgiwrap_pid" "$run/fcgiwrap.sock" >"$folder/servers.pid"
}

nginx_program_stderr_file() { echo "$1/cgi-stderr.log"; }
nginx_program_stderr() { cat "$1/cgi-stderr.log"; }
