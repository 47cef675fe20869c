#!/usr/bin/env bash
# Each bad input of the desktop gets one clear message and loses nothing: a broken settings file, an
# unreadable store, a second copy, broken content, no display and no sound card.
set -uo pipefail
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Runs the game for a moment under Xvfb; its output goes to $work/$1.log.
run_briefly() {
  local name="$1"
  shift
  xvfb-run -a -s "-screen 0 1280x720x24" bash -c '"$@" & pid=$!; sleep 3; kill -TERM $pid 2>/dev/null; wait $pid' \
    _ "$bin" "$@" >"$work/$name.log" 2>&1
}

expect_said() {
  local name="$1" piece="$2"
  grep -qF -- "$piece" "$work/$name.log" || fail "$name: expected \"$piece\" in: $(cat "$work/$name.log")"
}

# A broken settings file names its line and key and is left as it was; the game runs on defaults.
mkdir -p "$work/settings"
printf 'platform = "android"\nquality = [3\n' >"$work/settings/settings.toml"
cp "$work/settings/settings.toml" "$work/settings/before.toml"
run_briefly settings --data-dir "$work/d1" --settings "$work/settings/settings.toml" --scene engine_test
expect_said settings "settings.toml"
expect_said settings "line 2"
cmp -s "$work/settings/settings.toml" "$work/settings/before.toml" || fail "settings: the broken file was changed"

# An unreadable store is set aside, never overwritten, and a new one is started.
mkdir -p "$work/d2"
echo "this is not a saved game" >"$work/d2/save.db"
run_briefly store --data-dir "$work/d2" --scene engine_test
expect_said store "could not be read"
ls "$work/d2"/save.db.unreadable-* >/dev/null 2>&1 || fail "store: the unreadable file was not kept"
grep -q "this is not a saved game" "$work/d2"/save.db.unreadable-* 2>/dev/null || fail "store: the kept file lost its bytes"

# A second copy on the same data folder refuses to start.
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  "$0" --data-dir "$1" --scene engine_test & first=$!
  sleep 2
  "$0" --data-dir "$1" --scene engine_test; echo "second exit $?"
  kill -TERM $first; wait $first' "$bin" "$work/d3" >"$work/second.log" 2>&1
expect_said second "already running with this data folder"
grep -q "second exit [1-9]" "$work/second.log" || fail "second copy: it did not stop with an error"

# Broken content names its file and line, and the game goes on with what it has.
mkdir -p "$work/content/scenes"
printf '{\n  "name": "engine_test",\n  "objects": [ { "name": }\n]}\n' >"$work/content/scenes/engine_test.json"
ZELMORIX_CONTENT="$work/content" run_briefly content --data-dir "$work/d4" --scene engine_test
expect_said content "scenes/engine_test.json:3"

# No display: one message, and no window drawn into nothing.
env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --data-dir "$work/d5" >"$work/display.log" 2>&1
code=$?
expect_said display "no display"
[[ $code -ne 0 ]] || fail "no display: the game did not stop"

# No sound card (as here): the game plays on in silence and says so once.
expect_said settings "plays on in silence"
[[ $(grep -c "plays on in silence" "$work/settings.log") -eq 1 ]] || fail "no sound card: said more than once"

if ((failures)); then
  exit 1
fi
echo "every bad input was told once and nothing was lost"
