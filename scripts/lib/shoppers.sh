# A bounded load of shoppers who retry a failed connection once, 1 s later, as
# many HTTP clients do (scripts/bench-cluster failover and the cluster tests).

# shoppers FOLDER SHOPPERS SEARCHES URL QUERY...: SHOPPERS shoppers at once,
# each making SEARCHES searches one after the other (GET URL?QUERY, shopper s
# starting at the s-th QUERY and cycling through them). A search whose
# connection fails (refused, reset, closed without an answer, or no answer
# within 20 s: any error of curl's) is made once more, 1 s later. The body of
# each search's last try goes to FOLDER/<shopper>-<search>; FOLDER/results gets
# one line per search, in the order they ended:
#   NAME QUERY_INDEX START_MS END_MS FIRST RETRY
# FIRST and RETRY are "http_code/curl_exit" of the first try and of the retry
# ("-" when there was none); the times are those of the first try (ms since
# the epoch). Curl options such as the certificate to trust come from the
# environment (CURL_CA_BUNDLE).
shoppers() {
  local folder=$1 count=$2 searches=$3 url=$4 s
  shift 4
  mkdir -p "$folder"
  : >"$folder/results"
  for ((s = 1; s <= count; s++)); do
    shopper "$folder" "$s" "$searches" "$url" "$@" &
  done
  wait
}

# shopper FOLDER S SEARCHES URL QUERY...: shopper S of shoppers.
shopper() {
  local folder=$1 s=$2 searches=$3 url=$4 i q start end first retry
  shift 4
  local queries=("$@")
  for ((i = 1; i <= searches; i++)); do
    q=$(((s + i - 2) % ${#queries[@]}))
    start=$(now_ms)
    first=$(shopper_get "$folder/$s-$i" "$url?${queries[q]}")
    end=$(now_ms)
    retry=-
    if [[ $first != */0 ]]; then
      sleep 1
      retry=$(shopper_get "$folder/$s-$i" "$url?${queries[q]}")
    fi
    # One line in one write: the shoppers append to the same file.
    echo "$s-$i $q $start $end $first $retry" >>"$folder/results"
  done
}

# shopper_get FILE URL: one GET of URL, its body to FILE; prints "http_code/curl_exit".
shopper_get() {
  local out
  out=$(curl -s -o "$1" --max-time 20 -w '%{http_code}/%{exitcode}' "$2") || true
  echo "${out:-000/99}"
}

# shoppers_ended FOLDER: how many searches of the shoppers in FOLDER have ended.
shoppers_ended() { wc -l 2>/dev/null <"$1/results" || echo 0; }

# shoppers_verdicts FOLDER EXPECTED: for the shoppers' searches in FOLDER,
# "first_failures lost not_whole slowest_ms codes": searches whose first try
# failed as a connection (a shopper who does not retry lost them), searches
# the retry did not save, answers (first or retry) that were not 200 with the
# whole page of their query (EXPECTED/<query index>), the slowest first try,
# and the failed first tries by curl's exit code ("exitN:count,...").
shoppers_verdicts() {
  local name q start end first retry failed=0 lost=0 not_whole=0 slowest=0 final codes=""
  local -A by_code=()
  while read -r name q start end first retry; do
    ((end - start > slowest)) && slowest=$((end - start))
    final=$first
    if [[ $first != */0 ]]; then
      failed=$((failed + 1))
      by_code[${first#*/}]=$((${by_code[${first#*/}]:-0} + 1))
      final=$retry
    fi
    if [[ $final != */0 ]]; then
      lost=$((lost + 1))
    elif [[ $final != 200/0 ]] || ! cmp -s "$1/$name" "$2/$q"; then
      not_whole=$((not_whole + 1))
    fi
  done <"$1/results"
  for final in "${!by_code[@]}"; do codes+="exit$final:${by_code[$final]},"; done
  echo "$failed $lost $not_whole $slowest ${codes%,}"
}
