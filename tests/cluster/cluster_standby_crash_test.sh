#!/usr/bin/env bash
# A standby that crashes (an immediate stop: no shutdown, every session cut)
# in the middle of a load: the searches it had in flight fail with 503 and
# are sent again to the other web server, whose pooler hands out only
# connections that answer; the catalogue balancer takes the standby out.
# Started again (after crash recovery), it serves again.
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"
prepare_expected
whole_load warm-up 8 8

declare -A standby1
read_env standby1 "$cluster" catalogue-db standby1 env
crash_standby1() { as_user postgres "$(pg_bin)/pg_ctl" -D "${standby1[DATA_FOLDER]}" stop -m immediate >/dev/null; }
failover_load "standby1 crashed" standby1 crash_standby1

$cluster catalogue-db standby1 start >/dev/null
back_up standby1
whole_load "standby1 back" 16 8
finish
