#!/usr/bin/env bash
# End-to-end test of the mirror on a Wayland desktop: Scribant runs natively
# on a headless sway with two outputs and wtype types into it, as a reporter
# would. F12 must put the mirror full screen on the other output, and what
# is typed must land in the text also while the mirror has the keyboard.
# sway refuses to run as root: as root it runs as nobody.
# Usage: scribant_e2e_wayland.sh <path of Scribant>
# Exits 77 (skipped) when sway, swaymsg, wtype, jq or the toolkit's Wayland
# plugin (qt6-wayland) is missing.
set -euo pipefail

app="$1"
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
require_tools sway swaymsg wtype jq setpriv
if ! have_wayland_plugin; then
    echo "SKIP: the toolkit's Wayland plugin is not installed (qt6-wayland; scripts/install-deps.sh installs it)"
    exit 77
fi
# The views that sway shows, when a step fails.
show_views() {
    [ -n "${SWAYSOCK:-}" ] && swaymsg -t get_tree | jq -c '.. | objects | select(.pid? != null) | {name, rect, fullscreen_mode, focused}'
}
fail_details=show_views

start_sway 'output HEADLESS-1 resolution 1280x720 position 0 0'
swaymsg create_output >/dev/null
outputs() {
    swaymsg -t get_outputs | jq -r '[.[] | .name] | join(" ")'
}
two_outputs() {
    [ "$(outputs)" = "HEADLESS-1 HEADLESS-2" ]
}
tenths=50 wait_until two_outputs || fail "no second output: $(outputs)"

use_private_home
export WAYLAND_DISPLAY="$socket"
export QT_QPA_PLATFORM=wayland
unset DISPLAY

# "output fullscreen focused" of every view titled exactly $1, one a line.
views() {
    swaymsg -t get_tree | jq -r --arg title "$1" '.nodes[] | select(.type == "output") | .name as $output
        | .. | objects | select(.pid? != null and .name == $title)
        | "\($output) \(.fullscreen_mode) \(.focused)"'
}

# Waits at most 30 s until the views titled $1 are exactly $2.
views_are() {
    [ "$(views "$1")" = "$2" ]
}
wait_views() {
    tenths=300 wait_until views_are "$1" "$2" || fail "\"$1\": \"$(views "$1")\", not \"$2\" ($3)"
}

# The virtual keyboard's first key after it is set up can go missing: wait first.
type_text() {
    wtype -s 150 "$1"
    sleep 0.3
}
press() {
    wtype -s 150 -k "$1"
    sleep 0.3
}

seed_short_list
start_program "$app"
# The splash is a view of that title too until the window is up for good.
wait_views Scribant "HEADLESS-1 0 true" "the main window, after the splash"

echo "== F12 puts the mirror full screen on the other output"
type_text "ts is "
press F12
wait_views "Scribant twin view" "HEADLESS-2 1 false" "the mirror"
type_text "gr "

echo "== the mirror has the keyboard: the typing lands in the text, F12 hides it"
swaymsg '[title="^Scribant twin view$"] focus' >/dev/null
wait_views "Scribant twin view" "HEADLESS-2 1 true" "the mirror with the keyboard"
type_text "ts. "
press F12
wait_views "Scribant twin view" "" "after F12 in the mirror"

echo "== F12 in the main window shows the mirror there again"
swaymsg '[title="^Scribant$"] focus' >/dev/null
wait_views Scribant "HEADLESS-1 0 true" "the main window with the keyboard again"
press F12
wait_views "Scribant twin view" "HEADLESS-2 1 false" "the mirror shown again"
type_text "gr"

end_with_unsaved_text "Test is great test. Gr"
echo "PASS"
