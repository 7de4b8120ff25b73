#!/usr/bin/env bash
# What the real app costs in a real window while nothing is done with it: the whole process's processor time over ten
# seconds, in percent of one core, with the terms page showing, on the title once the terms have closed, over Home
# with its help page and on Home once its pages have closed. Prints "page_cpu_pct N", "idle_cpu_pct N",
# "home_page_cpu_pct N" and "home_cpu_pct N"; prints nothing when there is no Xvfb or xdotool to play it with.
#   window_cpu.sh NUVLET NUVLET_SERVER CONTENT
set -euo pipefail
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 0
app=$1 server=$2 content=$3 name="window cpu"
source "$(dirname "$0")/../window/app_window.sh"

# cpu NAME: the process's user and system time over the next ten seconds, as "NAME PERCENT".
cpu() {
    local before after
    # The fields after the program's name, from the state on: user time is the 12th, system time the 13th.
    ticks() { sed 's/^.*) //' "/proc/$app_pid/stat" | awk '{ print $12 + $13 }'; }
    before=$(ticks)
    sleep 10
    after=$(ticks)
    awk -v name="$1" -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%s %.1f\n", name, 100 * t / hz / 10 }'
}

launch
page en_terms.html
sleep 2
cpu page_cpu_pct
tap 0 -432 # "I agree"
await "$work/app.log" 'viewmanage:change,2' 10 || fail "agreeing did not lead to the title"
sleep 3
cpu idle_cpu_pct
tap 0 0 # anywhere on the title
await "$work/app.log" 'Home.Start' 120 || fail "the title did not lead Home"
page en_howto_home.html
sleep 2
cpu home_page_cpu_pct
tap 410 -366 # the help's "Home" button
page news.html
tap 0 -368 # "Back"
page bbs.html
tap 0 -368 # "Back"
sleep 3
cpu home_cpu_pct
