#!/usr/bin/env bash
# End-to-end test of the mirror and full screen on a desk of two screens that
# change while Scribant runs: Xvfb (kept from resetting, so that RandR changes
# hold) has one output, the beamer, whose mode xrandr switches, and a RandR
# monitor without an output beside it, the reporter's desk. xdotool types, as
# a reporter would, also into the mirror when that has the keyboard.
# Usage: scribant_e2e_screens.sh <path of Scribant>
# Exits 77 (skipped) when one of these tools is missing.
set -euo pipefail

app="$1"
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
require_tools Xvfb xdotool xrandr
use_private_home
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

start_display xvfb 2304x1024x24 -noreset

# The beamer: Xvfb's output "screen" at 0,0, 1280 x 1024, later 1024 x 768.
# The desk: a monitor of 1024 x 768 to its right.
xrandr --newmode beamer-large 0 1280 0 0 0 1024 0 0 0
xrandr --newmode beamer-small 0 1024 0 0 0 768 0 0 0
xrandr --addmode screen beamer-large
xrandr --addmode screen beamer-small
xrandr --output screen --mode beamer-large
xrandr --setmonitor DESK 1024/271x768/203+1280+0 none
[ "$(xrandr --listmonitors | head -n1)" = "Monitors: 2" ] || fail "no two monitors: $(xrandr --listmonitors)"

# "x,y wxh" of window $1.
geometry() {
    xdotool getwindowgeometry "$1" | awk '/Position:/ {p = $2} /Geometry:/ {g = $2} END {print p " " g}'
}

# True when window $1 stands at "x,y wxh" $2 (a pattern: "*" stands for what
# the check leaves open).
at_geometry() {
    # shellcheck disable=SC2053
    [[ "$(geometry "$1")" == $2 ]]
}

# Waits at most 10 s for window $1 to stand at $2, as at_geometry reads it.
wait_geometry() {
    wait_until at_geometry "$1" "$2" || fail "window $1 at $(geometry "$1"), not at $2 ($3)"
}

seed_short_list
start_program "$app"
win="$(wait_window Scribant)"
# Without a window manager the window opens at 0,0: onto the desk with it,
# once the start is over (the splash gone, the window shown for good).
sleep 2
xdotool windowmove --sync "$win" 1300 20
# Its size is the window's own default: only the place is checked.
wait_geometry "$win" "1300,20 *" "moved onto the desk"
sleep 0.5
focus "$win"

echo "== F12 puts the mirror over the beamer; what reaches the mirror lands in the text"
xdotool type --delay 60 "ts is "
xdotool key F12
mirror="$(wait_window "Scribant twin view")"
wait_geometry "$mirror" "0,0 1280x1024" "over the beamer"
# Only a forced focus gives it the keyboard: it asks for none.
focus "$mirror"
xdotool type --delay 60 "gr. "

echo "== the beamer settles on a smaller mode: the mirror covers it again"
xrandr --output screen --mode beamer-small
wait_geometry "$mirror" "0,0 1024x768" "after the beamer's change"
xrandr --output screen --mode beamer-large
wait_geometry "$mirror" "0,0 1280x1024" "after the beamer's second change"

echo "== the beamer is unplugged: the mirror goes; F12 brings it back"
xrandr --output screen --off 2>/dev/null || true
[ "$(xrandr --listmonitors | head -n1)" = "Monitors: 1" ] || fail "the beamer is still there: $(xrandr --listmonitors)"
wait_gone "Scribant twin view" "\"Scribant twin view\" is still shown (after the beamer went)"
xrandr --output screen --mode beamer-large
[ "$(xrandr --listmonitors | head -n1)" = "Monitors: 2" ] || fail "the beamer did not come back: $(xrandr --listmonitors)"
focus "$win"
xdotool key F12
mirror="$(wait_window "Scribant twin view")"
wait_geometry "$mirror" "0,0 1280x1024" "shown again over the beamer"
xdotool key F12
wait_gone "Scribant twin view" "\"Scribant twin view\" is still shown (after F12)"

echo "== full screen on the beamer follows its changes"
xdotool windowmove --sync "$win" 10 10
focus "$win"
xdotool key F11
sleep 0.5
xrandr --output screen --mode beamer-small
wait_geometry "$win" "0,0 1024x768" "in full screen after the beamer's change"
xdotool type --delay 60 "ts"
xdotool key F11
# The program handles keys in order: once F12 has brought up the mirror, the
# keys before it are in the text, and the end cannot overtake them.
xdotool key F12
wait_window "Scribant twin view" >/dev/null

end_with_unsaved_text "Test is great. Ts"
echo "PASS"
