# Shared by scripts/build, scripts/test and scripts/play: install what is missing, then build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PRESET="${ZELMORIX_PRESET:-release}"
JOBS="${ZELMORIX_JOBS:-$(nproc)}"

install_packages() {
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done < "$ROOT/scripts/packages.txt"
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

build_all() {
  cmake --preset "$PRESET" -S "$ROOT" >/dev/null
  local dir
  dir="$(build_dir)"
  cmake --build "$dir" -j "$JOBS"
}

build_dir() {
  case "$PRESET" in
    release) echo "$ROOT/build" ;;
    *) echo "$ROOT/build-$PRESET" ;;
  esac
}
