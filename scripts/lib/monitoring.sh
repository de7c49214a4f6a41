# The cluster's monitoring, part of scripts/cluster (sourced by it): Debian's
# exporters for the poolers and the database servers, its blackbox exporter
# searching the shop as a shopper does, and a Prometheus that scrapes them all
# and the HAProxy exporters with the alert rules of monitoring/ (docs/MONITORING.md).
# shellcheck disable=SC2154  # the cluster's settings come from scripts/cluster

# Each watcher (an exporter or Prometheus) runs as $owner in
# a session of its own, with its configuration, pid file and log in
# $monitoring; it is ours while its command line names that configuration. A
# pooler's or database server's exporter is named after its member.
watchers=(pooler1 pooler2 primary "${standbys[@]}" blackbox prometheus)
# Scrapes and rule evaluations every 5 s: on one machine that costs little
# (docs/MONITORING.md), and an alert's pending state shows within seconds of
# the fault. A shop's own Prometheus uses 15 s; the rules' "for" durations
# hold for either.
monitoring_interval=5

watcher_config() {
  case $1 in
    pooler*) echo "$monitoring/$1-exporter.conf" ;;
    blackbox | prometheus) echo "$monitoring/$1.yml" ;;
    *) echo "$monitoring/$1-queries.yml" ;;
  esac
}

watcher_port() {
  case $1 in
    blackbox) echo "$blackbox_port" ;;
    prometheus) echo "$prometheus_port" ;;
    *) echo "${exporter_port[$1]}" ;;
  esac
}

watcher_pid() { our_pid "$monitoring/$1.pid" "$(watcher_config "$1")"; }
watcher_listens() { watcher_pid "$1" >/dev/null && port_in_use "$2"; }

# launch_watcher NAME [VARIABLE=value...] COMMAND...: starts watcher NAME, whose
# COMMAND names its configuration file, with PATH and the VARIABLEs as its
# whole environment (the pgbouncer exporter would take settings from
# variables such as PORT), and waits until it listens on its port.
launch_watcher() {
  local name=$1 port environment=() as_owner_=()
  shift
  port=$(watcher_port "$name")
  while [[ $1 == [A-Z_]*=* ]]; do environment+=("$1"); shift; done
  port_in_use "$port" && die "port $port is in use; choose another for $name (scripts/cluster names the variables)"
  ((EUID == 0)) && as_owner_=(setpriv --reuid="$owner" --regid="$owner" --init-groups)
  # From /, which the owner can enter wherever the checkout is.
  (cd / && exec setsid env -i PATH=/usr/bin:/bin "${environment[@]}" "${as_owner_[@]}" "$@") </dev/null >>"$monitoring/$name.log" 2>&1 &
  echo "$! $(watcher_config "$name")" >"$monitoring/$name.pid"
  wait_until 30 "$name to listen on port $port" watcher_listens "$name" "$port" && return 0
  tail -n 20 "$monitoring/$name.log" >&2
  die "$name did not start (its log: $monitoring/$name.log)"
}

# stop_watcher NAME: stops watcher NAME if it runs.
stop_watcher() {
  local pid
  pid=$(watcher_pid "$1") || return 0
  stop_process "$pid" "$(watcher_config "$1")"
}

# Stops whatever of the monitoring runs, Prometheus first, and says what it
# stopped.
stop_monitoring() {
  local i name
  for ((i = ${#watchers[@]} - 1; i >= 0; i--)); do
    name=${watchers[i]}
    watcher_pid "$name" >/dev/null || continue
    stop_watcher "$name"
    note "$(watcher_title "$name") stopped"
  done
}

# Debian's pgbouncer exporter for pooler $1, on the pooler's console as the
# monitoring role. It holds one connection, made when it starts, and fails
# every scrape once its pooler has gone: it starts again with its pooler.
start_pooler_exporter() {
  local n=$1 name=pooler$1 changed=0
  # pgbouncer 1.18's SHOW STATS has no column total_requests (pgbouncer 1.8
  # renamed it), and this exporter (1.7) fails every scrape with "KeyError:
  # 'total_requests'" on the first database it reports. Its database filter
  # applies to SHOW STATS, POOLS and DATABASES alike: naming no database skips
  # all three and leaves SHOW LISTS, the pooler's clients and server
  # connections.
  replace_file "$(watcher_config "$name")" <<CONFIG
# Written by scripts/cluster: Debian's pgbouncer exporter for pgbouncer $n.
host = 127.0.0.1
port = ${exporter_port[$name]}
pgbouncer-host = $run/pooler$n
pgbouncer-port = $pooler_port
pgbouncer-user = $monitor_role
database = [no-database]
licence-location = /usr/share/doc/prometheus-pgbouncer-exporter/copyright
CONFIG
  if ((changed)) || [[ -n ${pooler_started[$n]:-} ]]; then stop_watcher "$name"; fi
  watcher_pid "$name" >/dev/null ||
    launch_watcher "$name" prometheus-pgbouncer-exporter --config "$(watcher_config "$name")"
}

# Debian's PostgreSQL exporter for database server $1, as the monitoring role,
# with the replication queries of monitoring/postgres-queries.yml (the
# pg_settings series, some 300 that no rule reads, are left out).
start_database_exporter() {
  local member=$1 changed=0 config
  config=$(watcher_config "$member")
  replace_file "$config" <"$root/monitoring/postgres-queries.yml"
  ((changed)) && stop_watcher "$member"
  watcher_pid "$member" >/dev/null && return 0
  read_db "$member"
  launch_watcher "$member" \
    DATA_SOURCE_NAME="host=${db[SERVER_SOCKET_FOLDER]} port=${db[SERVER_PORT]} user=$monitor_role dbname=postgres sslmode=disable" \
    prometheus-postgres-exporter --web.listen-address="127.0.0.1:${exporter_port[$member]}" \
    --extend.query-path="$config" --disable-settings-metrics
}

# regex_literal TEXT: TEXT as a regular expression that matches it alone, in a
# YAML single-quoted string.
regex_literal() { sed -e 's/[][\\.*^$+?(){}|]/\\&/g' -e "s/'/''/g" <<<"$1"; }

# Debian's blackbox exporter, probing the shop with a search over HTTPS. It
# trusts the cluster's own certificate, or the system's authorities when the
# operator gave one (CLUSTER_CERTIFICATE).
start_blackbox() {
  local changed=0 pid config tls
  config=$(watcher_config blackbox)
  if [[ -n $given_certificate ]]; then
    tls="        insecure_skip_verify: false"
  else
    replace_file "$monitoring/shop-ca.crt" <"$certificate"
    tls="        ca_file: $monitoring/shop-ca.crt"
  fi
  fill_template "$templates/blackbox.yml.in" "$config" WRITER=scripts/cluster \
    EXPECTED_PRODUCT="$(regex_literal "$probe_product")" TLS_SETTINGS="$tls"
  prometheus-blackbox-exporter --config.check --config.file="$config" >/dev/null 2>&1 ||
    die "the blackbox exporter refuses $config"
  if pid=$(watcher_pid blackbox); then
    ((changed)) && kill -HUP "$pid"
    return 0
  fi
  launch_watcher blackbox prometheus-blackbox-exporter --config.file="$config" \
    --web.listen-address="127.0.0.1:$blackbox_port"
}

# Prometheus, scraping every exporter, with the alert rules of
# monitoring/alert-rules.yml. A running one rereads a changed configuration.
start_prometheus() {
  local changed=0 pid config targets
  config=$(watcher_config prometheus)
  replace_file "$monitoring/alert-rules.yml" <"$root/monitoring/alert-rules.yml"
  targets=$(printf "'%s', " "${haproxy_metrics_targets[@]}")
  fill_template "$templates/prometheus.yml.in" "$config" WRITER=scripts/cluster \
    INTERVAL="${monitoring_interval}s" SCRAPE_TIMEOUT="$((monitoring_interval - 1))s" \
    RULES="$monitoring/alert-rules.yml" HAPROXY_TARGETS="${targets%, }" \
    POOLER1_EXPORTER_PORT="${exporter_port[pooler1]}" POOLER2_EXPORTER_PORT="${exporter_port[pooler2]}" \
    PRIMARY_EXPORTER_PORT="${exporter_port[primary]}" STANDBY1_EXPORTER_PORT="${exporter_port[standby1]}" \
    STANDBY2_EXPORTER_PORT="${exporter_port[standby2]}" PROBE_TARGET="$probe_target" \
    BLACKBOX_PORT="$blackbox_port" PROMETHEUS_PORT="$prometheus_port"
  promtool check config "$config" >"$monitoring/config-check.log" 2>&1 ||
    { cat "$monitoring/config-check.log" >&2; die "promtool refuses $config"; }
  if pid=$(watcher_pid prometheus); then
    ((changed)) && kill -HUP "$pid"
    return 0
  fi
  owned_folder "$monitoring/prometheus-data"
  launch_watcher prometheus prometheus --config.file="$config" --web.listen-address="127.0.0.1:$prometheus_port" \
    --storage.tsdb.path="$monitoring/prometheus-data" --storage.tsdb.retention.time=2d
}

# watcher_title NAME: what watcher NAME is, for people.
watcher_title() {
  case $1 in
    prometheus) echo Prometheus ;;
    blackbox) echo "the blackbox exporter" ;;
    *) echo "the exporter of $1" ;;
  esac
}

watcher_state() { watcher_pid "$1" >/dev/null && echo running || echo stopped; }

# prometheus_query EXPR: the value of each series of EXPR now, one a line.
prometheus_query() {
  promtool query instant "$prometheus_url" "$1" 2>/dev/null | sed -n 's/^.* => \([^ ]*\) @.*$/\1/p'
}

# Prometheus has scraped every target of its configuration (each HAProxy,
# the other watchers and the shop's probe), and every one answered.
all_watched() {
  [[ $(prometheus_query 'count(up == 1)') == $((${#haproxy_metrics_targets[@]} + ${#watchers[@]} + 1)) ]]
}

# The alerts Prometheus holds now, one a line: name, state ("pending" until
# its "for" has passed, then "firing") and the labels that tell which; "none"
# when there is none.
current_alerts() {
  local alerts
  alerts=$(promtool query instant "$prometheus_url" 'ALERTS' 2>/dev/null | sed -n 's/^ALERTS{\(.*\)} => .*$/\1/p' |
    sed -E 's/^alertname="([^"]*)", alertstate="([^"]*)"(, )?/\1 \2 /')
  echo "${alerts:-none}"
}

# rules_evaluated_after MS: Prometheus has evaluated the alert rules after MS
# (milliseconds since the epoch).
rules_evaluated_after() {
  local at
  at=$(curl -s --max-time 2 "${prometheus_url}api/v1/rules" | grep -o '"lastEvaluation":"[^"]*"' | head -n 1 | cut -d'"' -f4)
  [[ -n $at ]] && (($(date -d "$at" +%s%3N) > $1))
}

# Starts whatever of the monitoring is not running, and returns once
# Prometheus has scraped every target and then evaluated the alert rules (so
# that the alerts it holds speak of the cluster as it is).
start_monitoring() {
  owned_folder "$monitoring"
  local n member watched_at
  for n in 1 2; do start_pooler_exporter "$n"; done
  for member in primary "${standbys[@]}"; do start_database_exporter "$member"; done
  start_blackbox
  start_prometheus
  if ! wait_until 30 "Prometheus to scrape every target" all_watched; then
    promtool query instant "$prometheus_url" 'up == 0' >&2
    die "Prometheus does not reach every target after 30 seconds"
  fi
  watched_at=$(now_ms)
  wait_until 30 "Prometheus to evaluate the alert rules" rules_evaluated_after "$watched_at" ||
    die "Prometheus does not evaluate the alert rules"
}
