# The shop's edge in scripts/cluster (sourced by it): two HAProxy nodes with the
# same configuration, each a machine of its own as far as the network goes, and
# keepalived (VRRP) moving the shop's one address to whichever of them works.
#
#   main namespace            bridge tv<h>-br  <prefix>.<c>.1/24 (nothing listens here)
#                              |-- veth tv<h>-e1 == eth0 in namespace torvane-<h>-edge1: <prefix>.<c>.2
#                              |                    keepalived, HAProxy node 1
#                              '-- veth tv<h>-e2 == eth0 in namespace torvane-<h>-edge2: <prefix>.<c>.3
#                                                   keepalived, HAProxy node 2
#   the shop's address <prefix>.<c>.10 on the eth0 of the node that holds it
#
# <h> is a hash of the cluster's home, so two clusters on one machine (two
# clones, a test cluster beside a demo one) never share a name. The /24 comes
# from CLUSTER_EDGE_RANGE (a /16, default 10.213.0.0/16), its third number
# <c> from the same hash; when a route of this machine already covers that
# /24 (another cluster's bridge, or a network the machine really reaches, which
# the bridge's route would otherwise hide), the next free one is taken. What a
# start made is written in <home>/edge/network.env, and stop removes exactly
# that. The bridge has no port but the two veth pairs and the main namespace
# does not forward, so nothing sent on it leaves the machine; IPv6 is off on
# every interface made here, so they send nothing of their own. VRRP goes from
# node to node by unicast (no multicast), and gratuitous ARPs stay on the
# bridge.
#
# The nodes reach the web servers through Unix sockets, which cross network
# namespaces. keepalived runs in the main namespace's process tree but inside
# the node's network namespace through its own --namespace option: its
# track_process needs the kernel's process events, which answer only in the
# first network namespace (under `ip netns exec` it fails with "Failed to
# set/clear process event listen - errno 111 - Connection refused").
#
# Needs from scripts/cluster: home, run, owner, templates and owned_folder;
# the HAProxy configuration the nodes share (edge_config) is written there.
# shellcheck disable=SC2154  # home, run, owner and templates come from scripts/cluster

edge_range=${CLUSTER_EDGE_RANGE:-10.213.0.0/16}
if [[ ! $edge_range =~ ^([0-9]{1,3})\.([0-9]{1,3})\.0\.0/16$ ]] || ((BASH_REMATCH[1] > 255 || BASH_REMATCH[2] > 255)); then
  die "CLUSTER_EDGE_RANGE must be a /16 such as 10.213.0.0/16, not '$edge_range'"
fi
edge_prefix=${BASH_REMATCH[1]}.${BASH_REMATCH[2]}
edge_hash=$(printf '%s' "$home" | sha1sum | cut -c1-6)
edge_bridge=tv$edge_hash-br
edge_nodes=(1 2)
edge_namespace() { echo "torvane-$edge_hash-edge$1"; }
edge_veth() { echo "tv$edge_hash-e$1"; }
edge_folder=$run/edge
edge_config=$edge_folder/haproxy.cfg
edge_node_folder() { echo "$edge_folder/node$1"; }
edge_network_file=$home/edge/network.env
# One VRRP router on the bridge; the number only has to differ from other
# routers on the same network, and the bridge carries no other.
edge_router_id=51

# What a start made (edge_network_up), into the array edge_made: SUBNET,
# NAMESPACES and LINKS (each a list of names).
declare -A edge_made=()
edge_read_made() { [[ -f $edge_network_file ]] && read_env edge_made cat "$edge_network_file"; }

# The /24 of this cluster: the one its start recorded, else the one the next
# start would take (prints nothing when every /24 of the range is taken).
edge_subnet() {
  if edge_read_made; then
    echo "${edge_made[SUBNET]}"
    return
  fi
  local first=$((16#$edge_hash % 256)) i third
  for ((i = 0; i < 256; i++)); do
    third=$(((first + i) % 256))
    edge_subnet_free "$edge_prefix.$third.0/24" && { echo "$edge_prefix.$third.0/24"; return; }
  done
}

# edge_subnet_free SUBNET: no route of the main namespace but the default one
# covers SUBNET or lies inside it.
edge_subnet_free() {
  ! { ip -4 route show match "$1"; ip -4 route show root "$1"; } | grep -qv '^default'

}

# The addresses: the bridge's (.1), node N's (.1+N) and the shop's (.10), in
# the /24 of edge_subnet, read once here (edge_network_up sets it again, under
# its lock).
edge_base=$(edge_subnet)
edge_base=${edge_base%.0/24}
edge_address() { echo "$edge_base.$((1 + $1))"; }
shop_address() { echo "$edge_base.10"; }

# Makes the bridge, the namespaces and their links (whatever of them is
# missing), under a lock of the whole machine so that two clusters starting at
# once do not take the same /24.
edge_network_up() {
  local subnet base n namespace veth
  exec 8>>/run/lock/torvane-edge.lock
  flock -w 60 8 || die "another cluster has held /run/lock/torvane-edge.lock for a minute"
  subnet=$(edge_subnet)
  [[ -n $subnet ]] || die "every /24 of CLUSTER_EDGE_RANGE=$edge_range is taken by a route of this machine"
  base=${subnet%.0/24}
  edge_base=$base
  mkdir -p "$home/edge"
  printf '%s\n' "SUBNET=$subnet" "BRIDGE=$edge_bridge" "NAMESPACES=$(edge_namespace 1) $(edge_namespace 2)" \
    "LINKS=$edge_bridge $(edge_veth 1) $(edge_veth 2)" >"$edge_network_file"
  if ! ip link show "$edge_bridge" >/dev/null 2>&1; then
    edge_subnet_free "$subnet" || die "a route of this machine covers $subnet: choose another CLUSTER_EDGE_RANGE"
    ip link add "$edge_bridge" type bridge
    sysctl -qw "net.ipv6.conf.$edge_bridge.disable_ipv6=1"
    ip addr add "$base.1/24" dev "$edge_bridge"
    ip link set "$edge_bridge" up
  fi
  for n in "${edge_nodes[@]}"; do
    namespace=$(edge_namespace "$n") veth=$(edge_veth "$n")
    [[ -e /run/netns/$namespace ]] || ip netns add "$namespace"
    if ! ip link show "$veth" >/dev/null 2>&1; then
      ip -n "$namespace" link del eth0 2>/dev/null || true
      ip link add "$veth" type veth peer name eth0 netns "$namespace"
      sysctl -qw "net.ipv6.conf.$veth.disable_ipv6=1"
      ip link set "$veth" master "$edge_bridge" up
      # The node's HAProxy binds the shop's address before its keepalived
      # holds it (ip_nonlocal_bind), so the node that takes the address over
      # serves it at once.
      ip netns exec "$namespace" sysctl -qw net.ipv6.conf.all.disable_ipv6=1 net.ipv4.ip_nonlocal_bind=1
      ip -n "$namespace" link set lo up
      ip -n "$namespace" addr add "$base.$((1 + n))/24" dev eth0
      ip -n "$namespace" link set eth0 up
    fi
  done
  exec 8>&-
}

# Removes what edge_network_up recorded: the namespaces (their veth pairs and
# addresses go with them) and the bridge (with its address).
edge_network_down() {
  edge_read_made || return 0
  local namespaces links name
  read -r -a namespaces <<<"${edge_made[NAMESPACES]}"
  read -r -a links <<<"${edge_made[LINKS]}"
  for name in "${namespaces[@]}"; do
    [[ ! -e /run/netns/$name ]] || ip netns del "$name"
  done
  for name in "${links[@]}"; do
    ip link del "$name" 2>/dev/null || true
  done
  # A namespace goes away in the background; its veth pair with it.
  wait_until 5 "the edge's links to go" not edge_links_left || true
  rm -f "$edge_network_file"
  note "the edge's namespaces, links and addresses removed"
}

edge_links_left() {
  local link
  for link in ${edge_made[LINKS]}; do
    ip link show "$link" >/dev/null 2>&1 && return 0
  done
  return 1
}

# --- The nodes' processes. Each node's files are in $edge_folder/node<N>.
edge_haproxy_pid() { our_pid "$(edge_node_folder "$1")/haproxy.pid" "$(edge_node_folder "$1")/haproxy.pid"; }
edge_keepalived_pid() { our_pid "$(edge_node_folder "$1")/keepalived.pid" "$(edge_node_folder "$1")/keepalived.conf"; }

# Whether node N's eth0 holds the shop's address now.
edge_holds_address() {
  [[ -e /run/netns/$(edge_namespace "$1") ]] &&
    ip -n "$(edge_namespace "$1")" -4 -o addr show dev eth0 2>/dev/null | grep -qF " $(shop_address)/"
}

# HAProxy of node N: the shared configuration, the node's own files (pid
# file, statistics socket) in its folder, named in EDGE_NODE_FOLDER.
edge_haproxy_command() {
  local folder
  folder=$(edge_node_folder "$1")
  echo /usr/sbin/haproxy -D -f "$edge_config" -p "$folder/haproxy.pid"
}

edge_start_haproxy() {
  local n=$1 folder command
  edge_haproxy_pid "$n" >/dev/null && return 0
  folder=$(edge_node_folder "$n")
  read -r -a command <<<"$(edge_haproxy_command "$n")"
  rm -f "$folder/haproxy.pid"
  # From /, which the owner can enter wherever the checkout is: HAProxy goes
  # back to its starting folder after reading its configuration.
  (cd / && ip netns exec "$(edge_namespace "$n")" runuser -u "$owner" -- env EDGE_NODE_FOLDER="$folder" "${command[@]}" 9>&-) ||
    die "haproxy of edge node $n did not start"
  wait_until 5 "the pid file of edge node $n's haproxy" edge_haproxy_pid "$n" >/dev/null || die "haproxy of edge node $n did not start"
}

# keepalived of node N, from scripts/templates/keepalived.conf.in. Both nodes
# start as backups with the same priority and never take the address back
# (nopreempt): the address stays where it is until its holder fails.
edge_start_keepalived() {
  local n=$1 folder peer
  edge_keepalived_pid "$n" >/dev/null && return 0
  folder=$(edge_node_folder "$n")
  peer=$((3 - n))
  fill_template "$templates/keepalived.conf.in" "$folder/keepalived.conf" WRITER=scripts/cluster NODE="$n" \
    ROUTER_NAME="$(edge_namespace "$n")" ROUTER_ID="$edge_router_id" ADDRESS="$(edge_address "$n")" \
    PEER="$(edge_address "$peer")" SHOP_ADDRESS="$(shop_address)" HAPROXY="$(edge_haproxy_command "$n")"
  keepalived -t -f "$folder/keepalived.conf" -P 2>"$folder/keepalived.check" ||
    { cat "$folder/keepalived.check" >&2; die "keepalived refuses $folder/keepalived.conf"; }
  rm -f "$folder/keepalived.pid" "$folder/vrrp.pid"
  # In the foreground of a session of its own (so that stop ends its VRRP
  # process too), logging to a file of its own; 8>&- 9>&-: it must not hold a
  # lock of the calling script.
  setsid keepalived --dont-fork --log-console --log-detail --no-syslog --vrrp --namespace "$(edge_namespace "$n")" \
    -f "$folder/keepalived.conf" -p "$folder/keepalived.pid" -r "$folder/vrrp.pid" \
    </dev/null >>"$folder/keepalived.log" 2>&1 8>&- 9>&- &
  wait_until 5 "the pid file of edge node $n's keepalived" edge_keepalived_pid "$n" >/dev/null ||
    { tail -n 20 "$folder/keepalived.log" >&2; die "keepalived of edge node $n did not start"; }
}

# Starts what is missing of the nodes, once the network is up and their
# configuration written: each node's HAProxy, then each keepalived (a
# keepalived whose HAProxy is not running yet would only wait in its fault
# state). Waits until a node holds the shop's address.
edge_start() {
  local n
  for n in "${edge_nodes[@]}"; do
    owned_folder "$(edge_node_folder "$n")"
    edge_start_haproxy "$n"
  done
  for n in "${edge_nodes[@]}"; do edge_start_keepalived "$n"; done
  wait_until 10 "an edge node to hold the shop's address $(shop_address)" edge_holder >/dev/null ||
    die "no edge node took the shop's address (see $edge_folder/node*/keepalived.log)"
}

# The node that holds the shop's address (1 or 2); fails when none does.
edge_holder() {
  local n
  for n in "${edge_nodes[@]}"; do edge_holds_address "$n" && { echo "$n"; return 0; }; done
  return 1
}

# Stops the keepalived first (a keepalived that sees its HAProxy go would move
# the address), then the HAProxy nodes, then removes the network.
edge_stop() {
  local n pid
  for n in "${edge_nodes[@]}"; do
    if pid=$(edge_keepalived_pid "$n"); then stop_process "$pid" "$(edge_node_folder "$n")/keepalived.conf"; note "keepalived of edge node $n stopped"; fi
  done
  for n in "${edge_nodes[@]}"; do
    if pid=$(edge_haproxy_pid "$n"); then stop_process "$pid" "$(edge_node_folder "$n")/haproxy.pid"; note "haproxy of edge node $n stopped"; fi
  done
  edge_network_down
}

# KEY=value lines of the edge: the shop's address, and for each node its
# namespace, address, processes, whether it holds the address, its statistics
# socket and its metrics.
edge_env() {
  local n key pid state
  printf '%s\n' "SHOP_ADDRESS=$(shop_address)" "EDGE_SUBNET=$(edge_subnet)" "EDGE_BRIDGE=$edge_bridge" \
    "EDGE_CONFIG=$edge_config"
  for n in "${edge_nodes[@]}"; do
    key=EDGE$n
    printf '%s\n' "${key}_NAMESPACE=$(edge_namespace "$n")" "${key}_ADDRESS=$(edge_address "$n")"
    pid=$(edge_haproxy_pid "$n") && state=running || state=stopped
    printf '%s\n' "${key}_HAPROXY_STATE=$state" "${key}_HAPROXY_PID=${pid:-}"
    pid=$(edge_keepalived_pid "$n") && state=running || state=stopped
    printf '%s\n' "${key}_KEEPALIVED_STATE=$state" "${key}_KEEPALIVED_PID=${pid:-}"
    edge_holds_address "$n" && state=yes || state=no
    printf '%s\n' "${key}_HOLDS_ADDRESS=$state" "${key}_STATS_SOCKET=$(edge_node_folder "$n")/stats.sock" \
      "${key}_METRICS_URL=http://$(edge_address "$n"):$metrics_port/metrics"
  done
}
