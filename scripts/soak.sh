#!/usr/bin/env bash
# Long unattended play: runs the game headless with --autoplay for FRAMES frames (default
# 100000) in a fresh data folder, samples its memory and checks the save file every few
# seconds, and fails on a crash, a damaged save file or memory that keeps growing (more
# than 1 % per 100 000 frames after the first quarter of the run, by medians).
# Usage: scripts/soak.sh [FRAMES] [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
frames=${1:-100000}
build=${2:-$root/build}
exe="$build/zorvane"
[ -x "$exe" ] || { echo "soak: build first (no $exe)" >&2; exit 2; }
work=$(mktemp -d /tmp/zorvane-soak-XXXXXX)
trap 'rm -rf "$work"' EXIT

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$exe" --headless --autoplay --display 360x640 --seed 7 \
  --frames "$frames" --data-dir "$work/data" --dump-state "$work/end.ini" >"$work/log" 2>&1 &
pid=$!

check_save() {
  local f="$work/data/plane.ini"
  [ -f "$f" ] || return 0
  # One [game] section of key = number or key = text lines, nothing else.
  awk 'NR==1 && $0!="[game]" {bad=1} NR>1 && $0!~/^[a-z_0-9]+ = .*$/ && $0!="" {bad=1} END {exit bad}' "$f" ||
    { echo "soak: damaged save file:" >&2; cat "$f" >&2; return 1; }
  grep -qE '^gold = -?[0-9.e+]+$' "$f" || { echo "soak: no readable gold in the save file" >&2; return 1; }
}

samples=()
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$rss" ] && samples+=("$rss")
  check_save || { kill "$pid"; exit 1; }
  sleep 5
done
wait "$pid" || { echo "soak: the game failed:" >&2; tail -20 "$work/log" >&2; exit 1; }
check_save

n=${#samples[@]}
if [ "$n" -ge 8 ]; then
  # After warm-up (the first quarter), memory must stay flat: at most 1 % more per
  # 100 000 frames. Caches follow the scene, so single samples swing; the medians of the
  # second and of the last quarter are compared. Samples come at even times, so frames
  # are shared out by sample.
  median_of() { printf '%s\n' "${samples[@]:$1:$2}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
  q=$((n / 4))
  early=$(median_of "$q" "$q")
  late=$(median_of $((n - q)) "$q")
  span=$((frames * (n - 2 * q) / n))  # between the two quarters' middles
  echo "soak: $frames frames, memory ${early} kB after warm-up, ${late} kB at the end (medians of $q of $n samples)"
  if awk -v e="$early" -v l="$late" -v s="$span" 'BEGIN {exit !(s > 0 && (l - e) / e * 100000 / s > 0.01)}'; then
    echo "soak: memory grew by $((late - early)) kB over $span frames, more than 1 % per 100000 frames" >&2
    exit 1
  fi
fi
grep -E '^(room|best|gold|frame)=' "$work/end.ini" | tr '\n' ' '
echo
echo "soak: passed"
