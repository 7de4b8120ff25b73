#!/usr/bin/env bash
# Two players, each in a real window under Xvfb, on one stand-in server: the windows tell where to tap, xdotool taps
# there, and each player is to see the other's character arrive in the town and put up a stamp.
# Usage: town.sh TOWN_WINDOW SERVER CONTENT_DIR; with NUVLET_SHOTS set, it leaves a screenshot there.
set -euo pipefail
program=$1 server=$2 content=$3
shot=${NUVLET_SHOTS:+$NUVLET_SHOTS/window-town.png}
source "$(dirname "$0")/display.sh"

fail() {
    echo "town journey: $*" >&2
    for log in server a b; do
        echo "--- $log" >&2
        tail -n 40 "$work/$log.log" >&2 || true
    done
    exit 1
}

# One screen for each player, so that neither window covers the other.
declare -A display
for player in a b; do
    xscreen "$player" 1280x800
    display[$player]=$screen
done

"$server" --data-dir "$work/server" --content "$content" --port 0 >"$work/server.log" 2>&1 &
pids+=($!)
await "$work/server.log" '^listening on ' 20 || fail "the server did not start"
url=$(grep -o 'http://[^ ]*' "$work/server.log" | head -1)
key=$(<"$work/server/api.key")

# The game's window of a process: Qt keeps small windows of its own under the same name and may make the big one anew, so
# it is looked up again before each tap.
gamewindow() {
    local id width
    for id in $(xdotool search --all --onlyvisible --pid "$1" --name '^Nuvlet$' 2>/dev/null); do
        width=$(xdotool getwindowgeometry "$id" 2>/dev/null | grep -o 'Geometry: [0-9]*' | grep -o '[0-9]*$' || true)
        ((${width:-0} >= 1000)) && echo "$id" && return 0
    done
    return 1
}

# Each player's window, on its own part of the screen.
declare -A pid
for player in a b; do
    DISPLAY=${display[$player]} "$program" "$work/$player" "$url" "$key" "$work/go" >"$work/$player.log" 2>&1 &
    pid[$player]=$!
    pids+=(${pid[$player]})
    await "$work/$player.log" '^ready' 20 || fail "window $player did not open"
done
sleep 2

# Taps what each window asks for, until both stand in the town, then lets them stamp, and waits to see it all.
declare -A done=([a]=0 [b]=0)
tapfor() {
    local player=$1
    while read -r _ seq x y; do
        ((seq > done[$player])) || continue
        done[$player]=$seq
        local id
        export DISPLAY=${display[$player]}
        id=$(gamewindow "${pid[$player]}") || fail "window $player is gone"
        xdotool mousemove --window "$id" "$x" "$y" click 1 2>/dev/null || true
    done < <(grep '^tap ' "$work/$player.log")
}
for _ in $(seq 900); do
    tapfor a
    tapfor b
    if grep -q '^town ' "$work/a.log" && grep -q '^town ' "$work/b.log"; then
        touch "$work/go"
        ida=$(grep -o '^town c[0-9]*' "$work/a.log" | cut -d' ' -f2)
        idb=$(grep -o '^town c[0-9]*' "$work/b.log" | cut -d' ' -f2)
        if grep -q "^stamp $idb$" "$work/a.log" && grep -q "^stamp $ida$" "$work/b.log"; then break; fi
    fi
    sleep 0.2
done
grep -q '^town ' "$work/a.log" || fail "player a did not reach the town"
grep -q '^town ' "$work/b.log" || fail "player b did not reach the town"
grep -q "^sees $idb$" "$work/a.log" || fail "a did not see b's character"
grep -q "^sees $ida$" "$work/b.log" || fail "b did not see a's character"
grep -q "^stamp $idb$" "$work/a.log" || fail "a did not see b's stamp"
grep -q "^stamp $ida$" "$work/b.log" || fail "b did not see a's stamp"

if [[ -n $shot ]]; then
    mkdir -p "$(dirname "$shot")"
    for player in a b; do
        DISPLAY=${display[$player]} xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"${shot%.png}-$player.png"
    done
fi
echo "town journey: each player saw the other arrive and put up a stamp"
