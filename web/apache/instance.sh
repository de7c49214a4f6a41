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
