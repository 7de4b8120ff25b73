# The steps that the real-window tests share: a display, the real stand-in server, the real app on a phone that has
# never run it, and taps, waits and screenshots. Source it after setting `app`, `server` and `content`, and `name`
# (how the script calls itself in its messages), then `launch` the app; it exits 77 (a skip) where there is no Xvfb or
# xdotool.
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "$name: no Xvfb or xdotool here, skipped"; exit 77; }
source "$(dirname "${BASH_SOURCE[0]}")/display.sh"
shots=${NUVLET_SHOTS:-}

fail() {
    echo "$name: $*" >&2
    echo "--- the app's log" >&2
    tail -40 "$work/app.log" >&2 || true
    echo "--- the server's log" >&2
    tail -20 "$work/server.log" >&2 || true
    shot failed
    exit 1
}

# shot NAME: the whole screen as it is now, when screenshots are asked for.
shot() {
    [[ -n $shots && -n ${DISPLAY:-} ]] || return 0
    mkdir -p "$shots"
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shots/window-$1.png" || true
}

# The screen is the window's size, so that the window fills it and a design point maps to one pixel.
width=1280 height=720
xscreen app ${width}x${height}
export DISPLAY=$screen

"$server" --data-dir "$work/server" --content "$content" --port 0 >"$work/server.log" 2>&1 &
pids+=($!)
await "$work/server.log" 'listening on ' 20 || fail "the server did not start"
address=$(grep -o 'http://127.0.0.1:[0-9]*/' "$work/server.log" | head -1)

# launch: the app on the phone's folders (empty at first: a phone that has never run it), its log in app.log; sets
# $app_pid once its window has painted.
phone=$work/phone cache=$work/cache
launch() {
    NUVLET_LOG=info NUVLET_API_KEY=$(<"$work/server/api.key") XDG_CACHE_HOME="$cache" \
        "$app" --server "$address" --data-dir "$phone" --size ${width}x${height} >"$work/app.log" 2>&1 &
    app_pid=$!
    pids+=($app_pid)
    await "$work/app.log" 'first frame painted' 20 || fail "the window did not paint"
    # With no window manager the window opens at the screen's corner, filling it; clicks go by the screen's pixels.
    sleep 1
}

# tap X Y: a click at a point of the 1024-high design screen, y up from the middle.
tap() {
    local x y
    x=$(awk -v u="$1" -v w=$width -v h=$height 'BEGIN { printf "%d", w / 2 + u * h / 1024 }')
    y=$(awk -v u="$2" -v h=$height 'BEGIN { printf "%d", h / 2 - u * h / 1024 }')
    xdotool mousemove "$x" "$y" click 1
}

# page NAME: waits until the web view has shown the page, as loaded from the server.
page() {
    await "$work/server.log" "GET /page/$1 200" 30 || fail "the server was not asked for $1"
    await "$work/app.log" "web page loaded: ${address}page/$1" 60 || fail "the page $1 did not show"
    sleep 1
}

# toHome [STOP]: the first start as a child plays it, up to Home with its first pages closed: the terms, agree, the
# title, a tap, then Home's help, news and board pages. On each of those screens it calls STOP with the screen's name
# (terms, title, home-help, home-news, home-board); by default that is `shot`.
toHome() {
    local stop=${1:-shot}
    page en_terms.html
    $stop terms
    tap 0 -432 # "I agree"
    await "$work/app.log" 'viewmanage:change,2' 10 || fail "agreeing did not lead to the title"
    sleep 1.5
    $stop title
    tap 0 0 # anywhere on the title
    await "$work/app.log" 'Home.Start' 120 || fail "the title did not lead Home"

    page en_howto_home.html
    $stop home-help
    tap 410 -366 # the help's "Home" button
    page news.html
    $stop home-news
    tap 0 -368 # "Back"
    page bbs.html
    $stop home-board
    tap 0 -368 # "Back"
    sleep 1.5
}
