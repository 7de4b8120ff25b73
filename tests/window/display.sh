# The start that every real-window script shares: a work folder, removed at the end with every process started into
# `pids` stopped, `await`, and `xscreen`. Source it after `set -euo pipefail`; each script says in its own `fail` what
# went wrong and which logs tell why.

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# await FILE PATTERN [SECONDS]: waits until a line of the file matches.
await() {
    for _ in $(seq $((${3:-20} * 10))); do
        grep -q -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# xscreen NAME WIDTHxHEIGHT: a new Xvfb screen, its log in xvfb-NAME.log; sets `screen` to its display (":N").
xscreen() {
    exec 3>"$work/display-$1"
    Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp >"$work/xvfb-$1.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    await "$work/display-$1" '[0-9]' 10 || fail "Xvfb did not start"
    screen=:$(<"$work/display-$1")
}
