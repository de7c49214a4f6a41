#!/usr/bin/env bash
# The cluster's monitoring: Prometheus scrapes every exporter and each
# answers; the series the alerts read hold data (the poolers' clients, the
# replication as the primary and each standby see it, HAProxy's answers per
# web server, the probe and the certificate); the probe finds the search whole
# and refuses a page without its product; the clean start raised no alert;
# and a stopped standby raises CatalogueStandbyOut, pending within seconds,
# firing once the rule's "for" has passed, until it runs again, and no
# replication alert (the primary sees no stream from it, but it is out).
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"
prometheus=${parts[PROMETHEUS_URL]}

# query EXPR [OPTIONS...]: promtool's lines for EXPR, "SERIES => VALUE @[TIME]".
query() { promtool query instant "${@:2}" "$prometheus" "$1" 2>/dev/null; }
# value EXPR: the value of EXPR's first series ("" when it has none).
value() { query "$1" | sed -n '1s/^.* => \([^ ]*\) @.*$/\1/p'; }

every_target_up() { [[ -n $(value 'count(up)') && -z $(query 'up == 0') ]]; }
if wait_until 30 "every target up" every_target_up; then
  pass "Prometheus scrapes all $(value 'count(up)') targets, each answers"
else
  fail "targets down: $(query 'up == 0' | tr '\n' ' ')"
fi

# Each query and the number of series it must give. The standbys stream
# again within seconds of an earlier test's restart, hence the wait.
checks=(
  "2 pgbouncer_used_clients"
  "2 pg_primary_replication_streaming == 1"
  "2 pg_standby_replication_streaming == 1"
  "2 pg_primary_replication_replay_lag_seconds"
  "2 pg_standby_replication_replay_lag_seconds"
  "4 haproxy_server_http_responses_total{proxy=\"web\",code=\"5xx\"}"  # each web server, from each edge node
  "2 haproxy_server_status{proxy=\"catalogue\",state=\"UP\"} == 1"
  "1 probe_success{job=\"shop_search\"} == 1"
  "1 probe_ssl_earliest_cert_expiry - time() > 21 * 86400"
)
series_count() { [[ $(query "$2" | wc -l) == "$1" ]]; }
for check in "${checks[@]}"; do
  if wait_until 30 "$check" series_count "${check%% *}" "${check#* }" 2>/dev/null; then
    pass "${check%% *} series: ${check#* }"
  else
    fail "${check%% *} series: ${check#* } (got $(query "${check#* }" | wc -l))"
  fi
done

# The probe as Prometheus runs it, and one of a search whose page does not
# list its product.
probe() {
  curl -s --max-time 10 -G "${parts[BLACKBOX_URL]}probe" --data-urlencode module=shop_search \
    --data-urlencode "target=$1" | grep -E '^probe_(success|failed_due_to_regex) ' | tr '\n' ' '
}
answer=$(curl -s --max-time 10 "${parts[PROBE_URL]}" | grep '^probe_success ')
expect "the shop's probe succeeds ($answer)" test "$answer" = "probe_success 1"
answer=$(probe "${parts[URL]}tienda/tesmer.exe?TextoABuscar=crema&NumeroPagina=1")
expect "a probe of a page without the product fails ($answer)" \
  test "$answer" = "probe_failed_due_to_regex 1 probe_success 0 "

# No alert from the start of Prometheus to the end of the clean start (its
# rules evaluated on the running cluster).
started_at=$(<"$CLUSTER_HOME/started-at")
raised=$(query 'count_over_time(ALERTS[1h])' --time="$started_at")
expect "no alert pending or firing at the clean start${raised:+ ($raised)}" test -z "$raised"

# A standby stopped: CatalogueStandbyOut for it. (ServerChecksFailing may be
# pending for it too: the earlier tests stop it, 2 failed checks each time.)
rule=CatalogueStandbyOut
for=$(awk -v rule="alert: $rule" '$0 ~ rule "$" { found = 1 } found && $1 == "for:" { print $2; exit }' \
  "$root/monitoring/alert-rules.yml")
case $for in
  *m) for_seconds=$((${for%m} * 60)) ;;
  *s) for_seconds=${for%s} ;;
  *) fail "cannot read the for of $rule: '$for'"; finish ;;
esac
state_of() { query "ALERTS{alertname=\"$rule\",server=\"standby2\"}" | sed -n '1s/.*alertstate="\([a-z]*\)".*/\1/p'; }
state_is() { [[ $(state_of) == "$1" ]]; }
raised() { [[ -n $(state_of) ]]; }

wait_until 90 "no $rule alert for standby2 (an earlier test's)" state_is "" || fail "$rule for standby2 before the stop"
stopped_at=$(date +%s)
$cluster catalogue-db standby2 stop 2>/dev/null
if wait_until --every 0.5 30 "$rule pending" raised; then
  active_at=$(value "ALERTS_FOR_STATE{alertname=\"$rule\",server=\"standby2\"}")
  pass "$rule pending for standby2, active $((${active_at%.*} - stopped_at)) s after the stop"
  if wait_until --every 0.5 $((for_seconds + 60)) "$rule firing" state_is firing; then
    fired=$(($(date +%s) - ${active_at%.*}))
    expect "$rule firing $fired s after it went pending (for: $for, plus at most 30 s of scrapes and evaluations)" \
      test "$fired" -ge "$for_seconds" -a "$fired" -le $((for_seconds + 30))
    about=$(query 'ALERTS{standby="standby2"}')
    expect "no replication alert about standby2, which is out${about:+ ($about)}" test -z "$about"
  else
    fail "$rule never fired for standby2 ($(state_of))"
  fi
else
  fail "$rule never went pending for standby2"
fi

$cluster catalogue-db standby2 start >/dev/null 2>&1
wait_state standby2 UP >/dev/null || fail "HAProxy never took standby2 back"
started_again=$(date +%s)
if wait_until 30 "$rule to clear" state_is ""; then
  pass "$rule cleared $(($(date +%s) - started_again)) s after standby2 was back in HAProxy"
else
  fail "$rule still $(state_of) for standby2 30 s after it was back"
fi
finish
