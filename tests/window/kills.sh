#!/usr/bin/env bash
# The real app killed with SIGKILL in the middle of writing its settings, and again in the middle of storing a
# downloaded package, in a real window under Xvfb against the real stand-in server: after each kill the stored user and
# toy are as they were, and the next start reaches Home. Usage: kills.sh NUVLET NUVLET_SERVER KILL_ON_WRITE
# CONTENT_DIR; it exits 77 (a skip) where there is no Xvfb or xdotool.
set -euo pipefail
app=$1 server=$2 killer=$3 content=$4
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "kills: no Xvfb or xdotool, skipped"; exit 77; }
here=$(dirname "$0")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "kills: $*" >&2
    echo "--- the app's log" >&2
    tail -30 "$work/app.log" >&2 || true
    exit 1
}

# await FILE TEXT [SECONDS]: waits until the file holds the text.
await() {
    for _ in $(seq $((${3:-30} * 10))); do
        grep -qF -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

width=1280 height=720
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q '[0-9]' "$work/display" && break || sleep 0.1; done
grep -q '[0-9]' "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(<"$work/display")

"$server" --data-dir "$work/server" --content "$content" --port 0 >"$work/server.log" 2>&1 &
pids+=($!)
await "$work/server.log" 'listening on ' 20 || fail "the server did not start"
address=$(grep -o 'http://127.0.0.1:[0-9]*/' "$work/server.log" | head -1)
phone=$work/phone cache=$work/cache

# start: the app on the phone's folders, its log in app.log; sets $app_pid once its window has painted.
start() {
    NUVLET_LOG=info NUVLET_API_KEY=$(<"$work/server/api.key") XDG_CACHE_HOME="$cache" \
        "$app" --server "$address" --data-dir "$phone" --size ${width}x${height} >"$work/app.log" 2>&1 &
    app_pid=$!
    pids+=($app_pid)
    await "$work/app.log" 'first frame painted' 20 || fail "the window did not paint"
    sleep 1
}

# tap X Y: a click at a point of the 1024-high design screen, y up from the middle.
tap() {
    local x y
    x=$(awk -v u="$1" -v w=$width -v h=$height 'BEGIN { printf "%d", w / 2 + u * h / 1024 }')
    y=$(awk -v u="$2" -v h=$height 'BEGIN { printf "%d", h / 2 - u * h / 1024 }')
    xdotool mousemove "$x" "$y" click 1
}

# stored: the user and the toys in the settings file, one line; fails when the file is not whole.
stored() {
    python3 -c 'import json, sys; s = json.load(open(sys.argv[1])); print(s["UserId"], s["AppKey"], s.get("toyList"))' \
        "$phone/settings.json"
}

# A first start to Home, which registers the user; then a toy is stored beside it while the app is away.
start
await "$work/app.log" 'web page loaded' 60 || fail "the terms did not show"
sleep 1
tap 0 -432 # "I agree"
await "$work/app.log" 'viewmanage:change,2' 10 || fail "agreeing did not lead to the title"
sleep 1.5
tap 0 0
await "$work/app.log" 'Home.Start' 120 || fail "the first start did not reach Home"
kill "$app_pid"
wait "$app_pid" || true
python3 - "$phone/settings.json" "$(<"$here/../fixtures/toy-list.txt")" <<'EOF'
import json, sys
settings = json.load(open(sys.argv[1]))
settings["toyList"] = sys.argv[2]
json.dump(settings, open(sys.argv[1], "w"), indent=2)
EOF
before=$(stored) || fail "the first start left no user"

# kill_while_writing WHAT NAME FOLDER: starts the app, taps the title and kills the app as it begins to write a file
# named NAME... in FOLDER.
kill_while_writing() {
    start
    "$killer" "$app_pid" 120 "$2" "$3" >"$work/killed" &
    local watcher=$!
    sleep 0.3
    tap 0 0
    wait "$watcher" || fail "the app never wrote $1"
    wait "$app_pid" 2>/dev/null || true
    echo "kills: killed while writing $(basename "$(<"$work/killed")")"
    [[ $(stored) == "$before" ]] || fail "a kill while writing $1 lost the user or the toy: $(stored)"
}

kill_while_writing "its settings" settings.json "$phone"
# A cache without its packages makes the next start download them again.
find "$cache" -type f -delete
kill_while_writing "a downloaded package" "" "$cache"

start
tap 0 0
await "$work/app.log" 'Home.Start' 120 || fail "the start after the kills did not reach Home"
[[ $(stored) == "$before" ]] || fail "the start after the kills changed the user or the toy"
leftover=$(find "$phone" -name '*.part')
[[ -z $leftover ]] || fail "a killed write's draft was left behind: $leftover"
echo "kills: the user and the toy survived both kills, and the next start reached Home"
