#!/usr/bin/env bash
# Opens the real window under Xvfb and plays it with xdotool: a click reaches the button, a page served on this
# computer shows in the web view and posts a message back through the bridge, the page's window hides while a notice
# of the game's lies over it and comes back once a click has put the notice away, and a second start hands its
# address to the window already open. Usage: journey.sh JOURNEY_PROGRAM; with NUVLET_SHOTS set, it leaves a screenshot there.
set -euo pipefail
program=$1
shot=${NUVLET_SHOTS:+$NUVLET_SHOTS/window-journey.png}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/display.sh"

fail() {
    echo "journey: $*" >&2
    echo "--- window's output" >&2
    cat "$work/window.log" >&2 || true
    exit 1
}

xscreen window 1280x800
export DISPLAY=$screen

cp "$here/page.html" "$work/"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$work" >"$work/pages.log" 2>&1 &
pids+=($!)
await "$work/pages.log" 'port [0-9]' 10 || fail "the page server did not start"
port=$(grep -o 'port [0-9]*' "$work/pages.log" | head -1 | cut -d' ' -f2)

"$program" "$work/data" "http://127.0.0.1:$port/page.html" >"$work/window.log" 2>&1 &
pids+=($!)
await "$work/window.log" '^ready' || fail "the window did not open"
window=$(xdotool search --sync --onlyvisible --name '^Nuvlet$' | head -1)
sleep 0.5

read -r x y < <(grep '^button ' "$work/window.log" | cut -d' ' -f2-)
xdotool mousemove --window "$window" "$x" "$y" click 1
await "$work/window.log" '^clicked' 10 || fail "the click did not reach the button"
await "$work/window.log" '^loaded ' 60 || fail "the page did not load"
await "$work/window.log" '^message hello from the page' 20 || fail "the page's message did not come back"

# pageshown: whether the page's own window is on the screen.
pageshown() { xdotool search --onlyvisible --name '^Nuvlet page$' >/dev/null 2>&1; }
pageshown || fail "the page's window is not on the screen"
xdotool mousemove --window "$window" "$x" "$y" click 1
await "$work/window.log" '^notice shown' 10 || fail "the second click did not raise the notice"
sleep 1
! pageshown || fail "the page's window stays over the notice"
if [[ -n $shot ]]; then
    mkdir -p "$(dirname "$shot")"
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"${shot%.png}-notice.png"
fi
read -r x y < <(grep '^notice ' "$work/window.log" | cut -d' ' -f2-)
xdotool mousemove --window "$window" "$x" "$y" click 1
await "$work/window.log" '^notice closed' 10 || fail "the click did not reach the notice"
sleep 1
pageshown || fail "the page's window did not come back once the notice had gone"

"$program" "$work/data" unused "nuvlet://open?v=again" >"$work/second.log" 2>&1 ||
    fail "the second start failed: $(<"$work/second.log")"
await "$work/window.log" '^address nuvlet://open?v=again' 10 || fail "the second start's address did not arrive"

if [[ -n $shot ]]; then
    sleep 1
    mkdir -p "$(dirname "$shot")"
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shot"
fi
echo "journey: the click, the page and its message all came through, and the page gave way to the notice"
