#!/usr/bin/env bash
# A real window under Xvfb takes a click and keys on the menu's deal-number field and an Escape, and closes cleanly.
# Usage: window_test.sh GAME_EXECUTABLE
set -euo pipefail
game=$1
work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    echo "--- the game's log:"
    cat "$work/log" 2>/dev/null || true
    exit 1
}

# -displayfd picks a free display and tells its number once the server is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

export XDG_CONFIG_HOME="$work/config" QUORENDIL_LOG=debug SDL_AUDIODRIVER=dummy
"$game" --data-dir "$work/data" 2>"$work/log" &
game_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorendil$' | head -1) || fail "no window appeared"
for _ in $(seq 300); do grep -q 'main menu shown' "$work/log" && break; sleep 0.05; done
grep -q 'main menu shown' "$work/log" || fail "the main menu was not shown"

# The deal-number field lies 110 units left of the middle and 96 units above the bottom of a screen 1125 units
# wide; the window shows the whole 1080x1920 screen. A click focuses it, and the keys typed reach it.
eval "$(xdotool getwindowgeometry --shell "$window")"
x=$(awk -v w="$WIDTH" 'BEGIN { printf "%d", w * (0.5 - 110 / 1125) }')
y=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { printf "%d", h - w * 96 / 1125 }')
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 0.3
xdotool type --window "$window" --delay 50 42
for _ in $(seq 100); do grep -q 'deal number typed: 42' "$work/log" && break; sleep 0.05; done
grep -q 'deal number typed: 42' "$work/log" || fail "the click at $x,$y of ${WIDTH}x$HEIGHT and the keys did not reach the field"

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Escape
for _ in $(seq 200); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not close after Escape"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with exit code $status"
if grep -E 'error:|runtime error|Sanitizer' "$work/log"; then fail "the log shows errors"; fi
[ -d "$work/data" ] || fail "the data folder was not made"

# Asked to end by the system, the game quits in the ordinary way too.
"$game" --data-dir "$work/data" 2>"$work/log" &
game_pid=$!
for _ in $(seq 300); do grep -q 'main menu shown' "$work/log" && break; sleep 0.05; done
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "after SIGTERM the game ended with exit code $status"
echo "passed: clicked at $x,$y in a ${WIDTH}x$HEIGHT window, closed with Escape, and quit on SIGTERM"
