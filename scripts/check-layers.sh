#!/usr/bin/env bash
# The engine knows nothing of SDL or of the game: every include under src/engine
# is either a standard header or another engine header. Game folders never include SDL.
set -u
root=${1:-$(dirname "$0")/..}
status=0
while IFS= read -r line; do
  echo "engine includes something outside the engine: $line"; status=1
done < <(grep -HnE '^\s*#\s*include\s*"' "$root"/src/engine/*.{h,cpp} 2>/dev/null | grep -vE '#\s*include\s*"engine/')
while IFS= read -r line; do
  echo "engine includes a library header: $line"; status=1
done < <(grep -HnE '^\s*#\s*include\s*<(SDL|SimpleIni|gtest|benchmark)' "$root"/src/engine/*.{h,cpp} 2>/dev/null)
for dir in core run player enemies bosses effects progression menus; do
  [ -d "$root/src/$dir" ] || continue
  while IFS= read -r line; do
    echo "game code includes SDL: $line"; status=1
  done < <(grep -rHnE '^\s*#\s*include\s*[<"]SDL' "$root/src/$dir")
done
[ $status -eq 0 ] && echo "layers are clean"
exit $status
