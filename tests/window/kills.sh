#!/usr/bin/env bash
# The real app killed with SIGKILL in the middle of writing its settings, and again in the middle of storing a
# downloaded package, in a real window under Xvfb against the real stand-in server: after each kill the stored user and
# toy are as they were, and the next start reaches Home. Usage: kills.sh NUVLET NUVLET_SERVER KILL_ON_WRITE
# CONTENT_DIR; it exits 77 (a skip) where there is no Xvfb or xdotool.
set -euo pipefail
app=$1 server=$2 killer=$3 content=$4 name=kills
here=$(dirname "$0")
source "$here/app_window.sh"

# stored: the user and the toys in the settings file, one line; fails when the file is not whole.
stored() {
    python3 -c 'import json, sys; s = json.load(open(sys.argv[1])); print(s["UserId"], s["AppKey"], s.get("toyList"))' \
        "$phone/settings.json"
}

# A first start to Home, which registers the user; then a toy is stored beside it while the app is away.
launch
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
    launch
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

launch
tap 0 0
await "$work/app.log" 'Home.Start' 120 || fail "the start after the kills did not reach Home"
[[ $(stored) == "$before" ]] || fail "the start after the kills changed the user or the toy"
leftover=$(find "$phone" -name '*.part')
[[ -z $leftover ]] || fail "a killed write's draft was left behind: $leftover"
echo "kills: the user and the toy survived both kills, and the next start reached Home"
