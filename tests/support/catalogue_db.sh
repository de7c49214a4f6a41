# The database server of this build's tests (scripts/catalogue-db), read as its
# administrator (sourced after shell_test.sh): `database` holds what
# `catalogue-db env` says of it.
# shellcheck disable=SC2154  # root comes from lib.sh, db from the test
declare -A database
read_env database "$root/scripts/catalogue-db" env
# query SQL [DATABASE]: the rows SQL gives in DATABASE (default: $db), values
# separated by "|", in Latin-1.
query() {
  PGCLIENTENCODING=LATIN1 psql -X -q -tA -F '|' -h "${database[SERVER_SOCKET_FOLDER]}" -p "${database[SERVER_PORT]}" \
    -U postgres -d "${2:-$db}" -c "$1"
}
