#!/usr/bin/env bash
# The main road in a real window under Xvfb, with real clicks and keys, as a new player takes it: the
# name panel's OK, START, the quality advice, the advert card, the opening panel's OK, then W walks and
# Q jumps in the yard.
set -euo pipefail
bin="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  "$0" --data-dir "$1" >"$1/out.log" 2>&1 &
  game=$!
  for _ in $(seq 50); do
    wid=$(xdotool search --name "^Zelmorix$" 2>/dev/null | head -1) && [[ -n "$wid" ]] && break
    sleep 0.2
  done
  click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep "$3"; }
  sleep 6
  click 640 472 1    # the name panel OK
  click 1040 600 1.5 # START
  click 640 552 3    # OK to the quality advice
  click 640 360 8    # the advert card closes on a tap; the campus loads
  click 640 608 2    # the opening panel OK
  xdotool keydown w; sleep 2; xdotool keyup w; sleep 0.3
  xdotool key q; sleep 0.5
  xdotool key F12; sleep 0.5
  kill -TERM $game
  wait $game
' "$bin" "$data"

stored() { sqlite3 "$data/save.db" "select value from kv where key = '$1'"; }
[[ "$(stored inGameDate)" == 1 ]] || { echo "no school day began"; cat "$data/out.log"; exit 1; }
[[ "$(stored quest_doFlyCount)" == 1 ]] || { echo "Q did not jump in the yard"; exit 1; }
[[ -f "$data/screenshot-1.png" ]] || { echo "F12 kept no picture"; exit 1; }
echo "the road held in a real window: a school day began and the player jumped"
