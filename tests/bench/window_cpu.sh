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

# A still screen should cost next to nothing, a page little more; over these it says so.
declare -A limits=([idle_cpu_pct]=10 [page_cpu_pct]=60 [home_page_cpu_pct]=60 [home_cpu_pct]=10)

# cpu NAME: the process's user and system time over the next ten seconds, as "NAME PERCENT".
cpu() {
    local before after percent
    # The fields after the program's name, from the state on: user time is the 12th, system time the 13th.
    ticks() { sed 's/^.*) //' "/proc/$app_pid/stat" | awk '{ print $12 + $13 }'; }
    before=$(ticks)
    sleep 10
    after=$(ticks)
    percent=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", 100 * t / hz / 10 }')
    echo "$1 $percent"
    awk -v p="$percent" -v limit="${limits[$1]}" 'BEGIN { exit !(p > limit) }' &&
        echo "window cpu: $1 is $percent, over ${limits[$1]}" >&2
    return 0
}

# measure SCREEN: the figure for the screens that have one, once what they open with has settled.
measure() {
    case $1 in
        terms) sleep 2 && cpu page_cpu_pct ;;
        title) sleep 1.5 && cpu idle_cpu_pct ;;
        home-help) sleep 2 && cpu home_page_cpu_pct ;;
    esac
}

launch
toHome measure
sleep 1.5
cpu home_cpu_pct
