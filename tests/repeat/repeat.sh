#!/usr/bin/env bash
# The same script, seed and clock must give the same run: plays one script twice, each in a fresh data
# folder, and compares everything both printed. A difference means something the game does hangs on
# more than its inputs (an address, a thread's timing, a slot's reuse).
set -uo pipefail
play="$1"
script="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# What the script prints goes to stdout; stderr also holds what tools around the game add at exit
# (a sanitizer's tally of suppressed leaks), which need not repeat.
for run in 1 2; do
  "$play" --data-dir "$work/data$run" "$script" >"$work/run$run.log" 2>"$work/run$run.err" || {
    cat "$work/run$run.log" "$work/run$run.err"
    exit 1
  }
done
if ! diff -u "$work/run1.log" "$work/run2.log" >"$work/diff"; then
  echo "FAILED: two runs of $(basename "$script") differ:"
  head -40 "$work/diff"
  exit 1
fi
echo "two runs of $(basename "$script") agree ($(wc -l <"$work/run1.log") lines)"
