#!/usr/bin/env bash
# The engine's test scene in a real window under Xvfb, driven by real clicks and keys: the dialog's
# button closes the dialog and W walks the figure up the stairs.
set -euo pipefail
bin="$1"
data="$(mktemp -d)"
log="$data/out.log"
trap 'rm -rf "$data"' EXIT

xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  "$0" --data-dir "$1" --scene engine_test >"$2" 2>&1 &
  game=$!
  for _ in $(seq 50); do
    wid=$(xdotool search --name "^Zelmorix$" 2>/dev/null | head -1) && [[ -n "$wid" ]] && break
    sleep 0.2
  done
  sleep 2
  xdotool mousemove --window "$wid" 640 305 click 1
  sleep 0.5
  xdotool keydown w; sleep 1.5; xdotool keyup w
  xdotool key F12
  sleep 0.5
  kill -TERM $game
  wait $game
' "$bin" "$data" "$log"

cat "$log"
grep -q "sandbox: closed /Canvas/Dialog" "$log" || { echo "the click did not close the dialog"; exit 1; }
line=$(grep "sandbox: figure at" "$log" | tail -1)
z=$(awk '{print $NF}' <<<"$line")
y=$(awk '{print $(NF-1)}' <<<"$line")
# The figure starts at z -3 on the floor; 1.5 s of W at 4.8 m/s takes it up the stairs ahead.
awk -v z="$z" -v y="$y" 'BEGIN { exit !(z > 2 && y > 0.2) }' || { echo "W did not walk the figure up the stairs: $line"; exit 1; }
[[ -f "$data/screenshot-1.png" ]] || { echo "F12 kept no picture"; exit 1; }
echo "the window answered clicks and keys: $line"
