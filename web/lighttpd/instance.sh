# lighttpd as an instance of our own (the demo's), running the program itself
# with mod_cgi: the functions scripts/lib/web.sh names for every kind of web
# server.

lighttpd_programs() { echo lighttpd; }

# lighttpd_user_lines USER: started as root, lighttpd drops to USER.
lighttpd_user_lines() {
  [[ -z $1 ]] || printf 'server.username  = "%s"\nserver.groupname = "%s"\n' "$1" "$1"
}

# One more variable in the program's environment (an entry of the list
# setenv.add-environment adds).
lighttpd_environment_line() { printf '  "%s" => "%s",\n' "$1" "${2//\"/\\\"}"; }

# lighttpd_socket_lines SOCKET: the configuration lines that serve the shop on
# the Unix socket SOCKET as well, open to every local user (lighttpd binds it
# as root, before it becomes the server user).
# shellcheck disable=SC2016  # $SERVER is lighttpd's, not the shell's
lighttpd_socket_lines() { printf '$SERVER["socket"] == "%s" { server.socket-perms = "0666" }\n' "$1"; }

lighttpd_check() { lighttpd -tt -f "$1"; }

# lighttpd_start CONFIG FOLDER LOGS RUN USER PROGRAM_DIR: the program's
# standard error goes to the configuration's server.breakagelog.
lighttpd_start() {
  local config=$1 folder=$2 logs=$3
  setsid lighttpd -D -f "$config" </dev/null >>"$logs/error.log" 2>&1 &
  echo "$! $config" >"$folder/servers.pid"
}

lighttpd_program_stderr_file() { echo "$1/cgi-stderr.log"; }
lighttpd_program_stderr() { cat "$1/cgi-stderr.log"; }
