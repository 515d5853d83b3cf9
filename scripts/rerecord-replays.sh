#!/bin/bash
# Records the replay library again: every tests/replays/NAME.session (or the NAMEs given)
# into NAME.zvr, then checks that each new recording replays and still passes through
# what its session lists. Use it only when a rule of the game is meant to change; see
# the README.
#
#   scripts/rerecord-replays.sh [NAME...]      ZORVANE=path/to/zorvane to pick the build
#
# A session file, one item a line ('#' starts a comment):
#   options ARGS...               the recording's command line (seed, clock, start, ...)
#   passes NAME...                screens (room_*) and object types the session must show
#   save LINE                     a line of plane.ini as the session starts
#   data FILE LINE                a line of another file of the data folder
#   input FRAME ACTION TOUCH X Y  a scripted touch, as --input reads them
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=${ZORVANE:-$root/build/zorvane}
library=$root/tests/replays
# A stale build would record the old rules.
if [ -z "${ZORVANE:-}" ] && [ -f "$root/build/CMakeCache.txt" ]; then
  cmake --build "$root/build" --target zorvane -j"$(nproc)" > /dev/null
fi
[ -x "$game" ] || { echo "rerecord-replays: no game at $game; build it first or set ZORVANE" >&2; exit 1; }

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in "$library"/*.session; do names+=("$(basename "$f" .session)"); done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

record() {
  local name=$1 session=$library/$1.session dir=$work/$1
  [ -f "$session" ] || { echo "$name: no $session" >&2; return 1; }
  mkdir -p "$dir/data"
  local line opts="" passes=""
  : > "$dir/input"
  while IFS= read -r line || [ -n "$line" ]; do
    case $line in
      options\ *) opts=${line#options } ;;
      passes\ *) passes="$passes ${line#passes }" ;;
      save\ *) printf '%s\n' "${line#save }" >> "$dir/data/plane.ini" ;;
      data\ *)
        local rest=${line#data } file
        file=${rest%% *}
        case $file in */*|.*|'') echo "$name: data file $file must be a plain name" >&2; return 1 ;; esac
        if [ "$file" = "$rest" ]; then rest=""; else rest=${rest#* }; fi
        printf '%s\n' "$rest" >> "$dir/data/$file" ;;
      input\ *) printf '%s\n' "${line#input }" >> "$dir/input" ;;
      ''|\#*) ;;
      *) echo "$name: unknown line: $line" >&2; return 1 ;;
    esac
  done < "$session"
  # xargs splits the options as a shell would, quotes included, without running anything.
  local args=()
  mapfile -t args < <(printf '%s' "$opts" | xargs -r -n1 printf '%s\n')
  local input=()
  [ -s "$dir/input" ] && input=(--input "$dir/input")
  if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$dir/data" "${input[@]}" \
       "${args[@]}" --record "$dir/new.zvr" --visited "$dir/visited" > "$dir/said" 2>&1; then
    echo "$name: the recording failed:" >&2
    cat "$dir/said" >&2
    return 1
  fi
  local missing=""
  for p in $passes; do grep -qx -- "$p" "$dir/visited" || missing="$missing $p"; done
  if [ -n "$missing" ]; then
    echo "$name: the new recording no longer shows:$missing (kept the old one; change the session)" >&2
    return 1
  fi
  # A recording that does not replay would only fail later, in the tests.
  if ! SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --replay "$dir/new.zvr" > "$dir/replayed" 2>&1; then
    echo "$name: the new recording does not replay (the game is not deterministic there):" >&2
    cat "$dir/replayed" >&2
    return 1
  fi
  mv "$dir/new.zvr" "$library/$name.zvr"
  echo "$name: recorded ($(grep '^end ' "$library/$name.zvr" | cut -d' ' -f2) frames)"
}

# The sessions are independent: record them side by side.
pids=()
for n in "${names[@]}"; do
  record "$n" &
  pids+=($!)
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done
exit $failed
