#!/usr/bin/env bash
# Ten game minutes of random play for each of many seeds, in both languages, as several avatars, in
# every campus mode and on every device profile: no callback may throw and no content may be missing.
# Not part of the ctest run (it takes a quarter of an hour); CI keeps a few short monkey scripts instead.
#   tests/monkey/sweep.sh build/bin/zelmorix-play [SEED...]      (default seeds 1 to 20)
# ZELMORIX_CONTENT names the content when the player is not beside a baked build; ZELMORIX_JOBS the
# runs at once (3); ZELMORIX_MONKEY_MINUTES the minutes a seed (10).
set -uo pipefail
play="$(realpath "$1")"
shift
seeds=("$@")
((${#seeds[@]})) || seeds=($(seq 1 20))
parallel="${ZELMORIX_JOBS:-3}"
minutes="${ZELMORIX_MONKEY_MINUTES:-10}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each seed takes the next row of every table, so 20 seeds meet every row of each.
avatars=(- Animal/Prefabs/penguin Students/Zadaza/Models/m01_blazer_000_l PrefabHuman/man-police_Rig
  Animal/Prefabs/indian_elephant Students/Zezive/Models/f05_blazer_000_l PrefabHuman/man-frogman_rig
  Animal/Prefabs/tucano_bird Students/Roraru/Models/f01_blazer_000_l PrefabHuman/man-astronaut_Rig)
modes=("全部" Human Animal NoChara hard home)
profiles=(android iphone ipad android-tablet)

write_script() {
  local seed="$1" lang="jp" avatar mode
  ((seed % 2)) && lang="en"
  avatar="${avatars[seed % ${#avatars[@]}]}"
  mode="${modes[seed % ${#modes[@]}]}"
  echo "# seed $seed: $lang, avatar $avatar, mode $mode"
  echo "set string lang $lang"
  [[ "$avatar" != - ]] && echo "set string startModel $avatar"
  case "$mode" in
    hard) printf 'set bool isGekimuzu true\nset string showAnimalHuman 全部\n' ;;
    home) echo "set string showAnimalHuman Human" ;;
    *) echo "set string showAnimalHuman $mode" ;;
  esac
  printf 'set int inGameDate %d\nset int coin %d\nset int gamePlayCount 3\n' $((seed % 7)) $((seed * 997))
  [[ "$mode" == home ]] && echo home || echo start
  echo "monkey $((minutes * 60))"
}

run_seed() {
  local seed="$1" profile="${profiles[$1 % ${#profiles[@]}]}"
  write_script "$seed" >"$work/seed$seed.play"
  printf 'platform = "%s"\n' "$profile" >"$work/seed$seed.toml"
  if "$play" --seed "$seed" --settings "$work/seed$seed.toml" "$work/seed$seed.play" >"$work/seed$seed.log" 2>&1; then
    echo "seed $seed ($profile): held"
  else
    echo "seed $seed ($profile): FAILED"
    grep -v '^renderer' "$work/seed$seed.log" | tail -n 5 | sed 's/^/  /'
    touch "$work/failed"
  fi
}

for seed in "${seeds[@]}"; do
  run_seed "$seed" &
  while (($(jobs -rp | wc -l) >= parallel)); do sleep 1; done
done
wait
[[ ! -e "$work/failed" ]]
