# port_in_use PORT: whether something listens on 127.0.0.1:PORT.
port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# free_port: prints a TCP port on 127.0.0.1 that nothing listens on now.
# Another process may still take it before a server binds, so callers try a
# few times.
free_port() {
  local port _
  for _ in {1..100}; do
    port=$((20000 + RANDOM % 40000))
    port_in_use "$port" || { echo "$port"; return 0; }
  done
  return 1
}

# check_port PORT: dies unless PORT is a TCP port number.
check_port() {
  if [[ ! $1 =~ ^[0-9]+$ ]] || (($1 < 1 || $1 > 65535)); then die "'$1' is not a port number"; fi
}
