#!/usr/bin/env bash
# A standby that crashes (an immediate stop: no shutdown, every session cut)
# in the middle of a load: the searches it had in flight fail with 503 and
# are sent again to the other web server, whose pooler hands out only
# connections that answer; the catalogue balancer takes the standby out.
# Started again (after crash recovery), it serves again.
source "$(dirname "$0")/cluster_lib.sh"
prepare_expected
whole_load warm-up 8 8

socket=$(sed -n 's|^standby1: [a-z]*, socket \(.*\)|\1|p' <<<"$cluster_status")
crash_standby1() {
  local data
  data=$(dirname "$(dirname "$socket")")/data
  if ((EUID == 0)); then
    (cd / && runuser -u postgres -- "$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)/pg_ctl" -D "$data" stop -m immediate >/dev/null)
  else
    "$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)/pg_ctl" -D "$data" stop -m immediate >/dev/null
  fi
}
failover_load "standby1 crashed" standby1 crash_standby1

$cluster catalogue-db standby1 start >/dev/null
back_up standby1
whole_load "standby1 back" 16 8
finish
