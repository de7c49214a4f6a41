#!/usr/bin/env bash
# A web server killed (kill -9) in the middle of a load: the searches it had
# in flight and those sent to it before HAProxy's check notices are sent again
# to the other web server, so every shopper gets a whole page; started again,
# it is back in the rotation.
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"
prepare_expected
whole_load warm-up 8 8

kill_web1() { kill -9 "${parts[WEB1_PID]}"; }
failover_load "web1 killed" web1 kill_web1

$cluster demo web1 stop >/dev/null 2>&1
$cluster demo web1 start --background --no-build >/dev/null
back_up web1
whole_load "web1 back" 16 8
finish
