#!/usr/bin/env bash
# End-to-end test of the mirror on a Wayland desktop: Scribant runs natively
# on a headless sway with two outputs and wtype types into it, as a reporter
# would. F12 must put the mirror full screen on the other output, and what
# is typed must land in the text also while the mirror has the keyboard. A
# dialog that a key in the mirror opens must open over the main window on
# its output with the keyboard, and what is typed during a long save must
# land in the text.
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

# The desktop decides whether a program may bring its own window forward:
# sway's default only marks it urgent; "smart" lets it when it is in view.
start_sway 'output HEADLESS-1 resolution 1280x720 position 0 0
focus_on_window_activation smart'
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
ctrl() {
    wtype -s 150 -M ctrl -k "$1" -m ctrl
    sleep 0.3
}

# Gives the mirror the keyboard, as sway's focus following the mouse does.
mirror_takes_the_keyboard() {
    swaymsg '[title="^Scribant twin view$"] focus' >/dev/null
    wait_views "Scribant twin view" "HEADLESS-2 1 true" "the mirror with the keyboard"
}

# The names of all views, sorted, one a line.
all_views() {
    swaymsg -t get_tree | jq -r '.. | objects | select(.pid? != null) | .name' | sort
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
rm -f "$data"/Scribant-unsaved-*.txt

echo "== a key in the mirror opens the main window's dialog, over it, with the keyboard"
# A long day's transcript as the opening text: saved as PDF, it takes seconds.
awk 'BEGIN { for (i = 0; i < 18000; i++) {
    print "Good morning, the chair opens the session today."
    print "The committee discussed the new city library and its opening hours."
    print "Thank you, chair. I have three short questions about the budget."
    print "" } }' >"$sandbox/day.txt"
jq -n --rawfile text "$sandbox/day.txt" '{general: {"<default>": {openingtext: $text}}}' >"$data/autocorrect.json"
mkdir -p "$HOME/Documents"
start_program "$app"
# Up for good: the main window came up beside the splash, a view of the
# same title, and the splash is gone.
two_views() {
    [ "$(views Scribant | wc -l)" = 2 ]
}
tenths=300 wait_until two_views || fail "no main window beside the splash: \"$(views Scribant)\""
wait_views Scribant "HEADLESS-1 0 true" "the main window, started again"
press F12
wait_views "Scribant twin view" "HEADLESS-2 1 false" "the mirror, shown again"
mirror_takes_the_keyboard
press F9
wait_views "Add abbreviation" "HEADLESS-1 0 true" "F9 in the mirror"
press Escape
wait_views "Add abbreviation" "" "Escape in the quick-add dialog"
mirror_takes_the_keyboard
ctrl o
wait_views "Open text file" "HEADLESS-1 0 true" "Ctrl+O in the mirror"
press Escape
wait_views "Open text file" "" "Escape in the open dialog"
mirror_takes_the_keyboard
ctrl s
wait_views "Save file as" "HEADLESS-1 0 true" "Ctrl+S in the mirror"

echo "== typing goes on into the text during a long save"
type_text "day.pdf"
press Return
wait_views "Save file as" "" "the name given"
# Past the time after which a long save shows its progress.
sleep 1.5
type_text " typed while saving"
[ "$(all_views)" = "$(printf '%s\n' Scribant "Scribant twin view")" ] \
    || fail "during the save the views are: $(all_views | tr '\n' '|') (or the save was over too soon)"
saved_title="*day.pdf $(printf '\u2014') Scribant"
saved() {
    [ -n "$(views "$saved_title")" ]
}
tenths=600 wait_until saved || fail "the save did not end: $(all_views | tr '\n' '|')"
[ -s "$HOME/Documents/day.pdf" ] || fail "no day.pdf was written"
kill -TERM "$pid"
wait_exit "$pid"
unsaved=("$data"/Scribant-unsaved-*.txt)
[ -f "${unsaved[0]}" ] || fail "no unsaved text was kept"
tail -c 100 "${unsaved[0]}" | grep -q "typed while saving" \
    || fail "the words typed during the save are missing: $(tail -c 100 "${unsaved[0]}")"
echo "PASS"
