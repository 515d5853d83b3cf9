#!/usr/bin/env bash
# Prints the figures the game is held to: peak memory headless and in a window, time from
# launch to the first frame, CPU share while playing in a window, and the cost of drawing
# a frame headless at two sizes. Each game executable named gets a column, so builds can
# be compared in one run; with chromium-bsu installed (an unrelated SDL shooter from
# Debian) its window figures are measured alongside, under the same X server.
# Usage: scripts/measure.sh [EXE ...]   (default: build/zorvane)
# Needs Xvfb and GNU time for the window figures; WINDOW_SECONDS (default 20) sets how long
# each window run plays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exes=("$@")
[ ${#exes[@]} -gt 0 ] || exes=("$root/build/zorvane")
for e in "${exes[@]}"; do [ -x "$e" ] || { echo "measure: no executable $e" >&2; exit 2; }; done
seconds=${WINDOW_SECONDS:-20}
work=$(mktemp -d /tmp/zorvane-measure-XXXXXX)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy
peer=$(command -v chromium-bsu || ls /usr/games/chromium-bsu 2>/dev/null || true)

# GNU time's peak resident size (kB) and CPU seconds of a command, into $work/time.
timed() { /usr/bin/time -f "%M %U %S %e" -o "$work/time" "$@" >"$work/out" 2>&1 || true; }
# The last line: GNU time may first say that the command exited non-zero.
peak_mb() { tail -1 "$work/time" | awk '{printf "%.0f", $1 / 1024}'; }
cpu_share() { tail -1 "$work/time" | awk '{printf "%.2f", ($2 + $3) / $4}'; }
mean_ms() { awk -v what="$1" '$1 == what ":" {gsub(",", "", $3); print $3}' "$work/out"; }
first_frame_ms() { # launch time in $1 (unix seconds)
  awk -v t0="$1" '/^first frame:/ {for (i = 1; i <= NF; ++i) if ($i == "time") printf "%.0f", ($(i + 1) - t0) * 1000}' \
    "$work/out"
}
median() { tr ' ' '\n' | { grep -v '^$' || true; } | sort -n | awk '{v[NR] = $1} END {print (NR ? v[int((NR + 1) / 2)] : "-")}'; }

headless() { # exe, extra args...
  local exe=$1
  shift
  SDL_VIDEODRIVER=dummy timed "$exe" --headless --seed 7 --data-dir "$work/data-$RANDOM" "$@"
}

have_x=0
if command -v Xvfb >/dev/null; then
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1200x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
    if kill -0 "$xvfb_pid" 2>/dev/null; then
      export DISPLAY=":$n"
      have_x=1
      break
    fi
    xvfb_pid=
  done
fi

declare -A fig
names=()
for exe in "${exes[@]}"; do
  name=$(basename "$(dirname "$(dirname "$(realpath "$exe")")")")
  names+=("$name")
  headless "$exe" --display 720x1280 --autoplay --frames 3000
  fig[$name,rss_headless]=$(peak_mb)
  starts=()
  for i in 1 2 3 4 5; do
    t0=$(date +%s.%N)
    headless "$exe" --display 720x1280 --frames 1 --bench
    starts+=("$(first_frame_ms "$t0")")
  done
  fig[$name,start_headless]=$(echo "${starts[*]}" | median)
  for size in 720x1280 1440x2560; do
    headless "$exe" --display "$size" --start game --autoplay --frames 900 --bench
    fig[$name,draw_$size]=$(mean_ms drawing)
  done
  if [ "$have_x" = 1 ]; then
    starts=()
    for i in 1 2 3; do
      t0=$(date +%s.%N)
      timed "$exe" --display 450x800 --frames 1 --bench --data-dir "$work/data-$RANDOM"
      starts+=("$(first_frame_ms "$t0")")
    done
    fig[$name,start_window]=$(echo "${starts[*]}" | median)
    timed "$exe" --display 450x800 --autoplay --frames $((seconds * 30)) --data-dir "$work/data-$RANDOM"
    fig[$name,rss_window]=$(peak_mb)
    fig[$name,cpu_window]=$(cpu_share)
  fi
done

if [ "$have_x" = 1 ] && [ -n "$peer" ]; then
  names+=("peer")
  # The peer starts in its attract mode; it is measured as it runs there.
  HOME="$work/peer-home" timed timeout -s INT "$seconds" "$peer" -w -v 1
  fig[peer,rss_window]=$(peak_mb)
  fig[peer,cpu_window]=$(cpu_share)
fi

row() { # label, key, target
  printf '| %-44s |' "$1"
  for n in "${names[@]}"; do printf ' %12s |' "${fig[$n,$2]:--}"; done
  printf ' %-16s |\n' "$3"
}
printf '| %-44s |' "figure"
for n in "${names[@]}"; do printf ' %12s |' "$(echo "$n" | rev | cut -c1-12 | rev)"; done
printf ' %-16s |\n' "target"
printf '|%s|' "$(printf -- '-%.0s' $(seq 46))"
for n in "${names[@]}"; do printf '%s|' "$(printf -- '-%.0s' $(seq 14))"; done
printf '%s|\n' "$(printf -- '-%.0s' $(seq 18))"
row "peak resident memory, headless 720x1280, MB" rss_headless "< 64"
row "peak resident memory, in a window, MB" rss_window "< 100, < peer"
row "launch to first frame, headless, ms" start_headless "< 300"
row "launch to first frame, in a window, ms" start_window "< 300"
row "CPU share while playing in a window" cpu_window "< 0.15, < peer/4"
row "drawing a frame headless 720x1280, ms" draw_720x1280 "< 2"
row "drawing a frame headless 1440x2560, ms" draw_1440x2560 "< 6"
[ "$have_x" = 1 ] || echo "measure: no Xvfb, so no window figures"
[ -n "$peer" ] || echo "measure: chromium-bsu is not installed, so no figures of the peer"
