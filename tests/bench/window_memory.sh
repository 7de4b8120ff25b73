#!/usr/bin/env bash
# The app's own process in a real window: from a new phone through the terms page into the town, where its peak
# resident memory is read. Prints "peak_rss_mb N"; prints nothing when there is no Xvfb or xdotool to play it with.
#   window_memory.sh TOWN_WINDOW SERVER CONTENT
set -euo pipefail
program=$1 server=$2 content=$3
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 0
limit=350
source "$(dirname "$0")/../window/display.sh"
fail() {
    echo "window memory: $*" >&2
    tail -n 20 "$work/app.log" >&2 || true
    exit 1
}
xscreen app 1280x800
export DISPLAY=$screen

"$server" --data-dir "$work/server" --content "$content" --port 0 >"$work/server.log" 2>&1 &
pids+=($!)
await "$work/server.log" '^listening on ' 20 || fail "the server did not start"
url=$(grep -o 'http://[^ ]*' "$work/server.log" | head -1)

"$program" "$work/app" "$url" "$(<"$work/server/api.key")" "$work/never" >"$work/app.log" 2>&1 &
app=$!
pids+=($app)
await "$work/app.log" '^ready' 20 || fail "the window did not open"
sleep 2

done=0
for _ in $(seq 600); do
    while read -r _ seq x y; do
        ((seq > done)) || continue
        done=$seq
        # Every condition at once: the game's window alone, not the window of the page over it.
        for id in $(xdotool search --all --onlyvisible --pid "$app" --name '^Nuvlet$' 2>/dev/null); do
            xdotool mousemove --window "$id" "$x" "$y" click 1 2>/dev/null || true
        done
    done < <(grep '^tap ' "$work/app.log")
    grep -q '^town ' "$work/app.log" && break
    sleep 0.2
done
grep -q '^town ' "$work/app.log" || fail "the app did not reach the town"
sleep 3
peak=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$app/status")
echo "peak_rss_mb $peak"
awk -v peak="$peak" -v limit="$limit" 'BEGIN { exit !(peak > limit) }' &&
    echo "window memory: a peak of $peak MB is over $limit MB" >&2
exit 0
