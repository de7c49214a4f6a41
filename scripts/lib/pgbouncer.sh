# The connection poolers the scripts run (catalogue-db's, the cluster's): a
# pgbouncer per folder, which holds its pgbouncer.ini, pid file, log and socket.

# pgbouncer_pid FOLDER: the pid of the pgbouncer started with
# FOLDER/pgbouncer.ini, if it still runs.
pgbouncer_pid() { our_pid "$1/pgbouncer.pid" "$1/pgbouncer.ini"; }

# start_pgbouncer FOLDER PORT USER CHANGED: starts pgbouncer as USER with
# FOLDER/pgbouncer.ini and waits (5 s at the most) until it listens on its
# socket FOLDER/.s.PGSQL.PORT. When one already runs with that file, it rereads
# the file if CHANGED is 1 (its sizes, say). Fails, showing the end of the
# pooler's log, when it does not start.
start_pgbouncer() {
  local folder=$1 port=$2 user=$3 changed=$4 binary pid
  if pid=$(pgbouncer_pid "$folder"); then
    ((changed)) && kill -HUP "$pid"
    return 0
  fi
  binary=$(PATH=$PATH:/usr/sbin command -v pgbouncer) || { note "pgbouncer not found (run scripts/install-deps)"; return 1; }
  rm -f "$folder/pgbouncer.pid" "$folder/.s.PGSQL.$port"
  # -d: pgbouncer detaches and writes its pid file once it listens. 9>&-: it
  # must not inherit (and so hold forever) a lock of the calling script.
  if as_user "$user" "$binary" -q -d "$folder/pgbouncer.ini" 9>&- >/dev/null 2>&1 &&
    wait_until 5 "pgbouncer's socket in $folder" pgbouncer_listens "$folder" "$port"; then
    return 0
  fi
  tail -n 20 "$folder/pgbouncer.log" >&2
  return 1
}

pgbouncer_listens() { [[ -S $1/.s.PGSQL.$2 ]] && pgbouncer_pid "$1" >/dev/null; }
