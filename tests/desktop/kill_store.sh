#!/usr/bin/env bash
# A game killed with SIGKILL while it spends leaves a store that opens, with no purchase half made: each
# hair colour owned was paid for (100 coins) and no coin was taken for one not owned. Every round starts
# from the same saved game, kills the buying run at a random moment, checks the file, then lets the
# game open it again and reach the home screen. ZELMORIX_KILLS sets the number of rounds.
set -uo pipefail
play="$1"
here="$(cd "$(dirname "$0")" && pwd)"
kills="${ZELMORIX_KILLS:-8}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
readonly kHairPrice=100 kStartCoins=5000
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

stored() { sqlite3 "$1/save.db" "select value from kv where key = '$2'"; }

# The saved game every round starts from: past the first boot, on the home screen, with coins to spend.
# (A played game and a school day keep the first-game hints off the shop.)
printf 'set int gamePlayCount 3\nhome\nset int inGameDate 1\nset int coin %d\nwait 0.5\n' "$kStartCoins" >"$work/base.play"
"$play" --data-dir "$work/base" "$work/base.play" >"$work/base.log" 2>&1 || {
  cat "$work/base.log"
  exit 1
}
base_spent="$(stored "$work/base" consumeCoin)"
base_spent="${base_spent:-0}"

# Load times here vary far more than the buying takes, so the kills follow the game's own progress:
# each round waits until the first colour is paid for, then kills after a random part of the time the
# uncut run took from its first purchase to its last.
coins_now() { sqlite3 -readonly "$1/save.db" "select value from kv where key = 'coin'" 2>/dev/null; }
wait_for_coins() {
  local dir="$1" pid="$2" test="$3" coin
  while kill -0 "$pid" 2>/dev/null; do
    coin="$(coins_now "$dir")"
    [[ -n "$coin" ]] && (($test)) && return 0
    sleep 0.002
  done
  return 1
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
readonly kAllBought=$((kStartCoins - 11 * kHairPrice))

cp -r "$work/base" "$work/whole"
"$play" --data-dir "$work/whole" "$here/kill_store_buy.play" >"$work/whole.log" 2>&1 &
pid=$!
wait_for_coins "$work/whole" $pid "coin < kStartCoins" && first_ms=$(now_ms)
wait_for_coins "$work/whole" $pid "coin == kAllBought" && last_ms=$(now_ms)
wait $pid || {
  cat "$work/whole.log"
  exit 1
}
[[ "$(stored "$work/whole" coin)" == $kAllBought ]] ||
  fail "the uncut run did not buy eleven colours: coin $(stored "$work/whole" coin)"
buy_ms=$((${last_ms:-0} - ${first_ms:-0}))
((buy_ms > 0)) || {
  echo "FAILED: the buying of the uncut run could not be followed"
  exit 1
}
printf 'home\nexpect store lang jp\n' >"$work/reopen.play"

# The file is whole, and coins and purchases agree.
check_store() {
  local dir="$1" round="$2"
  [[ "$(sqlite3 "$dir/save.db" 'pragma integrity_check')" == ok ]] || fail "round $round: the file is damaged"
  local owned coin spent
  owned="$(sqlite3 "$dir/save.db" "select count(*) from kv where key like 'purchasedHair%' and value = 1")"
  coin="$(stored "$dir" coin)"
  spent="$(stored "$dir" consumeCoin)"
  spent=$((${spent:-0} - base_spent))
  [[ "$coin" == $((kStartCoins - owned * kHairPrice)) ]] ||
    fail "round $round: $owned colours owned but $coin coins left"
  [[ "$spent" == $((owned * kHairPrice)) ]] || fail "round $round: $owned colours owned but $spent coins spent"
}

cut_counts=""
for ((round = 1; round <= kills; round++)); do
  dir="$work/round$round"
  cp -r "$work/base" "$dir"
  "$play" --data-dir "$dir" --seed "$round" "$here/kill_store_buy.play" >"$dir.log" 2>&1 &
  pid=$!
  wait_for_coins "$dir" $pid "coin < kStartCoins"
  sleep "$(awk -v r="$RANDOM" -v span="$buy_ms" 'BEGIN { printf "%.3f", r / 32768 * span * 1.1 / 1000 }')"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  check_store "$dir" "$round"
  cut_counts+=" $(sqlite3 "$dir/save.db" "select count(*) from kv where key like 'purchasedHair%' and value = 1")"
  "$play" --data-dir "$dir" "$work/reopen.play" >"$dir.reopen.log" 2>&1 ||
    fail "round $round: the game did not open the store again: $(tail -n 3 "$dir.reopen.log")"
  check_store "$dir" "$round (reopened)"
  rm -rf "$dir"
done

if ((failures)); then
  exit 1
fi
echo "colours owned at each kill:$cut_counts"
echo "$kills kills while buying: every store opened, and every colour owned was paid for exactly"
