# The kinds of web server the shop runs under, each with a home of its own in
# web/<kind>/: the shared rules, the package's configuration, the demo's
# template (demo.conf.in) and two files of shell functions, loaded here:
#
# instance.sh: the server as an instance of our own (the demo's), started from
# a configuration file of the caller's. FOLDER is the instance's folder (it
# gets servers.pid), LOGS the folder of error.log and cgi-stderr.log, RUN the
# folder of its sockets (owned by USER), USER the user it runs the program as
# (empty: the caller), PROGRAM_DIR the folder of tesmer.exe and health.exe.
#   <kind>_programs                  the commands it needs
#   <kind>_user_lines USER           configuration lines that run the program as USER
#   <kind>_environment_line NAME VALUE
#                                    the configuration line that adds NAME to the
#                                    program's environment (none for nginx: see start)
#   <kind>_check CONFIG FOLDER LOGS  the server's own check of CONFIG
#   <kind>_start CONFIG FOLDER LOGS RUN USER PROGRAM_DIR [NAME=VALUE...]
#                                    starts it, each process in a session of its own,
#                                    records "PID MARKER" lines in FOLDER/servers.pid
#                                    (the web server first); NAME=VALUE: more of the
#                                    program's environment where no line can add it
#   <kind>_program_stderr_file LOGS  the file that receives the program's standard error
#   <kind>_program_stderr LOGS       what the program wrote there
#   <kind>_socket_lines SOCKET       (lighttpd only) configuration lines that serve the
#                                    shop on the Unix socket SOCKET as well (DEMO_SOCKET)
# web_instance_pid and web_instance_stop (below) are the same for every kind.
#
# service.sh: Debian's own service of that server with the package's
# configuration enabled, as docs/DEPLOYMENT.md tells an administrator.
#   <kind>_service_enable            the package's configuration enabled
#   <kind>_service_listen PORT       listening on 127.0.0.1:PORT only
#   <kind>_service_restart           (re)started with that configuration, whether it
#                                    ran or not
#   <kind>_service_stop
#   <kind>_service_check             the server's own check of its configuration
#   nginx_service_disable            (nginx only) the snippet's include removed, which
#                                    must go before the package; the removal itself
#                                    disables Apache's and lighttpd's configurations
#   <kind>_service_program_stderr    what the program wrote on its standard error
#                                    (the lines of the log that receives it)
#
# A new kind is a folder web/<kind>/ with those files, and its name here.
web_kinds=(lighttpd apache nginx)

# shellcheck disable=SC2154  # root is set by lib.sh, which sources this file
for web_kind in "${web_kinds[@]}"; do
  # shellcheck source=/dev/null
  source "$root/web/$web_kind/instance.sh"
  # shellcheck source=/dev/null
  source "$root/web/$web_kind/service.sh"
done
unset web_kind

# web_kind_known KIND
web_kind_known() { [[ " ${web_kinds[*]} " == *" $1 "* ]]; }

# web_instance_pid FOLDER: the pid of the instance's web server, while it runs.
web_instance_pid() {
  local marker
  [[ -f $1/servers.pid ]] && read -r _ marker <"$1/servers.pid" && our_pid "$1/servers.pid" "$marker"
}

# web_instance_stop FOLDER: ends every process the instance's start recorded
# (each leads a group of its own: its whole group); fails when none ran.
web_instance_stop() {
  local pid marker stopped=1
  [[ -f $1/servers.pid ]] || return 1
  while read -r pid marker; do
    still_ours "$pid" "$marker" || continue
    stop_process "$pid" "$marker"
    stopped=0
  done <"$1/servers.pid"
  rm -f "$1/servers.pid"
  return "$stopped"
}
