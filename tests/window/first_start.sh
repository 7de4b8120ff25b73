#!/usr/bin/env bash
# The first start of the real app in a real window under Xvfb, against the real stand-in server, played with xdotool
# as a child would: the terms page, agree, the title, tap, Home, and Home's help, news and event board pages in the
# web view, then the awards from Home's menu. Usage: first_start.sh NUVLET NUVLET_SERVER CONTENT_DIR; it exits 77 (a
# skip) where there is no Xvfb, and with NUVLET_SHOTS set it leaves screenshots of the real window there.
set -euo pipefail
app=$1 server=$2 content=$3 name="first start"
source "$(dirname "$0")/app_window.sh"
launch

toHome
shot home
# Home's menu answers only once no page lies over it.
tap 757 -180 # "Awards"
await "$work/app.log" 'ViewManager.chage:Achieves' 10 || fail "Home's menu did not answer after its pages"
await "$work/app.log" 'info True/' 30 || fail "the awards did not come"
sleep 1.5
shot achieves
echo "first start: terms, title, Home, its help, news and board pages, and its menu all came through"
