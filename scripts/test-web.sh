#!/usr/bin/env bash
# Plays the browser version (built by scripts/build-web.sh) in headless Chromium with a
# phone's screen and touch: home screen, a tap on start, a drag, 30 s of play, a
# reload that must keep the coins. Writes screenshots into build-web/test/ and prints
# the load time, the sizes and the frame cost. Usage: scripts/test-web.sh [SECONDS]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
site="$root/build-web"
for f in index.html zorvane.js zorvane.wasm zorvane.data; do
  [ -f "$site/$f" ] || { echo "test-web: $site/$f is missing; run scripts/build-web.sh first" >&2; exit 1; }
done

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
need=()
installed chromium || need+=(chromium)
command -v node >/dev/null || need+=(nodejs)
# Node 20 has a WebSocket client behind a flag; Debian 12's Node 18 needs node-ws.
if ! command -v node >/dev/null || ! node --experimental-websocket -e "" 2>/dev/null; then
  installed node-ws || need+=(node-ws)
fi
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

mkdir -p "$site/test"
flag=""
node --experimental-websocket -e "" 2>/dev/null && flag="--experimental-websocket"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
exec node $flag --no-warnings "$root/web/test_page.mjs" "$site" "$site/test" "${1:-30}"
