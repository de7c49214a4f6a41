# free_port: prints a TCP port on 127.0.0.1 that nothing listens on now
# (sourced by the scripts that start servers for the tests and by the
# benchmarks). Another process may still take it before the server binds, so
# callers try a few times.
free_port() {
  local port
  for _ in $(seq 100); do
    port=$((20000 + RANDOM % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return 0
    fi
  done
  return 1
}
