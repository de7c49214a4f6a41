#!/usr/bin/env bash
# Pages served through the cluster (HAProxy, both web servers, the poolers,
# the standbys) are byte for byte the pages the program writes when run
# directly against the primary, as the single shop runs it.
# shellcheck source=tests/cluster/cluster_lib.sh
source "$(dirname "$0")/cluster_lib.sh"

queries=(
  "TextoABuscar=crema&NumeroPagina=1"          # categories and products
  "TextoABuscar=crema&NumeroPagina=2"          # a later page
  "TextoABuscar=CREMA&NumeroPagina=3"          # beyond the last page
  "TextoABuscar=protecci%F3n&NumeroPagina=1"   # a Latin-1 accent
  "TextoABuscar=solar&NumeroPagina=1"
  "TextoABuscar=paracetamol&NumeroPagina=1"
  "TextoABuscar=zzyzx&NumeroPagina=1"          # no results
  "TextoABuscar=&NumeroPagina=1"               # empty search
)
for n in "${!queries[@]}"; do
  query=${queries[$n]}
  if ! direct_page "$query" "$work/direct$n"; then fail "direct run of '$query'"; continue; fi
  # Twice: HAProxy sends consecutive requests to different web servers.
  for round in 1 2; do
    code=$(curl -s --max-time 30 -o "$work/cluster$n.$round" -w '%{http_code}' "$base?$query")
    expect "'$query' (round $round) answers 200 with the direct run's page ($(stat -c %s "$work/direct$n") bytes)" \
      test "$code" = 200 -a "$(cmp -s "$work/cluster$n.$round" "$work/direct$n" && echo same)" = same
  done
done
expect "'crema' finds products" grep -qa '<form name=prod1' "$work/direct0"
expect "'zzyzx' finds nothing" test "$(grep -ac '<form name=prod' "$work/direct6")" = 0

for member in web1 web2; do
  expect "$member served searches" test "$(server_sessions "$member")" -gt 0
done

# The searches ran on the standbys, read-only at the driver too.
for web in web1 web2; do
  expect "$web's data source is read-only and names its pooler" \
    grep -q '^ReadOnly=1' "${parts[${web^^}_ODBCINI]}"
done
finish
