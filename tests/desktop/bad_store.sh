#!/usr/bin/env bash
# A saved game edited by hand or damaged by another program: rows of the wrong type, numbers that are no
# numbers, text that is no text. The game says once that it left them alone, reaches the campus with
# the player somewhere real, and plays.
set -uo pipefail
play="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A saved game past the first boot, then the bad rows written straight into its file. Type codes:
# 0 int, 1 long, 2 float, 3 text, 4 bool, 5 vector (three floats); 9e999 is how the file keeps infinity.
printf 'set int gamePlayCount 3\nhome\nwait 0.5\n' >"$work/base.play"
"$play" --data-dir "$work/store" "$work/base.play" >"$work/base.log" 2>&1 || {
  cat "$work/base.log"
  exit 1
}
sqlite3 "$work/store/save.db" <<'EOF' || exit 1
INSERT OR REPLACE INTO kv (key, type, value) VALUES
  ('savePos', 5, x'0000c07f0000c07f0000c07f'),  -- NaN, NaN, NaN
  ('saveRot', 5, x'0000807f000080ff0000c07f'),  -- infinity, minus infinity, NaN
  ('saveYanderePos', 5, x'00'),                 -- one byte for three floats
  ('saveHp', 0, 'x'),
  ('saveMaxHp', 2, 9e999),
  ('coin', 0, 'lots'),
  ('quality', 99, 3),
  ('nowCharaIndex', 2, -9e999),
  ('hairColor_r', 2, 9e999),
  ('hairColor_g', 2, NULL),
  ('VolumeBGM', 2, 9e999),
  ('VolumeSE', 2, -1e300),
  ('gameCameraNear', 2, 9e999),
  ('inGameDate', 2, 9e999),
  ('lang', 4, 1),
  ('StartATMTime', 1, -9223372036854775808),
  ('lastLogoutSec', 1, 9223372036854775807),
  ('charaName', 3, x'ff00fe');
EOF

printf 'start\nkey W 2\nkey Q 0.3\nprint player\nsuspend\nresume\nkey D 1\nprint player\n' >"$work/campus.play"
"$play" --data-dir "$work/store" "$work/campus.play" >"$work/campus.log" 2>&1
code=$?
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
((code == 0)) || fail "the game did not play on: $(tail -n 5 "$work/campus.log")"
[[ $(grep -c "have an unknown form and were left alone" "$work/campus.log") -eq 1 ]] ||
  fail "the rows left alone were not told once"
grep -q "Invalid UTF-8" "$work/campus.log" && fail "text that is no text reached the text shaper"
players="$(grep '^player ' "$work/campus.log")"
[[ $(wc -l <<<"$players") -eq 2 ]] || fail "expected two player lines, got: $players"
grep -Eiq 'nan|inf' <<<"$players" && fail "the player stands nowhere: $players"

if ((failures)); then
  exit 1
fi
echo "a store of wrong types and no numbers reached the campus: $(tail -n 1 <<<"$players")"
