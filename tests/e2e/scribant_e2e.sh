#!/usr/bin/env bash
# End-to-end test of the real program: Scribant runs under Xvfb with a
# private home, config, runtime and current folder, and xdotool types into it
# as a reporter would; one part runs it under the openbox window manager and
# looks at the screen with scrot. Usage: scribant_e2e.sh <path of Scribant>
# Exits 77 (skipped) when one of these tools is missing.
set -euo pipefail

app="$1"
source "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
require_tools Xvfb xdotool setxkbmap flock openbox scrot
use_private_home
export QT_QPA_PLATFORM=xcb

# A failure shows the whole logs and the settings files.
fail_log_lines=+1
show_settings() {
    local file
    for file in "$data"/autocorrect.json "$data"/Scribant.ini; do
        [ -f "$file" ] && { echo "--- $file"; cat "$file"; }
    done
}
fail_details=show_settings

start_display xvfb 1280x1024x24

seed_settings() {
    mkdir -p "$data"
    printf '%s' '{"general": {"<default>": {"openingtext": ""}}, "shortform": {"<default>": {"shortforms": {"ts": "test", "gr": "great", "cf": "café"}}}, "shortform-selection": {"name": "<default>"}, "unknownkey": {"kept": [1, 2.5, "x"]}}' \
        >"$data/autocorrect.json"
}

# Quits with Ctrl+Q; process $1 (by default $pid) must end with status 0.
quit_by_key() {
    xdotool key ctrl+q
    wait_exit "${1:-$pid}"
    [ "$code" = 0 ] || fail "exit code $code"
}

# Fails with $2 unless the settings file, without blanks and line ends, holds $1.
expect_in_settings() {
    local settings
    settings="$(tr -d ' \r\n' <"$data/autocorrect.json")"
    [[ "$settings" == *"$1"* ]] || fail "$2"
}

# True when file $1 holds exactly the text $2.
holds_text() {
    [ "$(cat "$1" 2>/dev/null)" = "$2" ]
}

# The name of the one unsaved text kept in folder $1 goes to $kept; fails
# with $2 and the names found unless there is exactly one.
find_kept() {
    kept="$(ls "$1" | grep -E '^Scribant-unsaved-[0-9]{14}\.txt$' || true)"
    [ "$(printf '%s\n' "$kept" | grep -c .)" = 1 ] || fail "$2: '$kept'"
}

# Answers the message box titled $1 with key $2 and waits until it has gone.
answer_box() {
    local box
    box="$(wait_window "$1")"
    focus "$box"
    xdotool key "$2"
    wait_gone "$1"
}

# Types "the quick fox" and adds "qf" for its last word with F9.
add_quick_fox() {
    xdotool type --delay 60 "the quick fox"
    xdotool key F9
    local dialog
    dialog="$(wait_window "Add abbreviation")"
    focus "$dialog"
    xdotool type --delay 60 "qf"
    xdotool key Return
    wait_gone "Add abbreviation"
}

echo "== type, expand, save, quit"
seed_settings
# The platform's debug lines prove that the console handler is in place from the start.
start_program "$app" scribant QT_LOGGING_RULES=qt.qpa.xcb=true
win="$(wait_window Scribant)"
focus "$win"
xdotool type --delay 60 "ts is "
# Nothing owns the clipboard or the selection yet: Ctrl+V and a middle click
# in the text insert nothing (the toolkit's own insertion crashes on such data).
# Without a window manager the window keeps its first size, 799 x 585, and
# the text pane stands in its middle column; the click lies below the text.
xdotool key ctrl+v
xdotool mousemove --window "$win" 400 300 click 2
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "Scribant ended after Ctrl+V or a middle click with nothing to paste"
xdotool type --delay 60 "gr. so ts"
xdotool key --delay 60 Return
xdotool type --delay 60 "gr cf work."
# With a German layout, AltGr characters type; Alt with a letter that no
# menu takes types nothing.
setxkbmap -layout de
sleep 0.5
xdotool key --delay 60 Return m a i l ISO_Level3_Shift+q alt+j ISO_Level3_Shift+e alt+k
setxkbmap -layout us
sleep 0.5
xdotool key ctrl+s
dialog="$(wait_window "Save file as")"
focus "$dialog"
xdotool type --delay 30 "$sandbox/cwd/talk.txt"
xdotool key Return
wait_until test -f "$sandbox/cwd/talk.txt" || fail "the text was not saved"
# Past the moment the update check would run: a fresh profile shows no other window.
sleep 3.5
others="$(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | grep -v '^Scribant$' | grep -v '^talk.txt' || true)"
[ -z "$others" ] || fail "unexpected windows: $others"
focus "$win"
quit_by_key

expected="$(printf 'Test is great. So test\nGreat caf\xc3\xa9 work.\nMail@\xe2\x82\xac')"
[ "$(cat "$sandbox/cwd/talk.txt")" = "$expected" ] || fail "saved text: $(od -c "$sandbox/cwd/talk.txt")"
grep -q $'\r' "$sandbox/cwd/talk.txt" && fail "the saved text has CR line ends"
expect_in_settings '"shortforms":{"cf":"café","gr":"great","ts":"test"}' "the list is missing from the settings file"
expect_in_settings '"unknownkey":{"kept":[1,2.5,"x"]}' "the unknown key was not kept as it was"
ls "$data" | grep -Eq '^autocorrect-[0-9]{14}\.json$' || fail "no backup of the settings file"
grep -q '^SHORTFORMSVISIBLE=true' "$data/Scribant.ini" || fail "Scribant.ini was not written"
grep -q '^EDITFRAME=' "$data/Scribant.ini" || fail "Scribant.ini lacks EDITFRAME"
# Every line on standard error comes through the console handler.
[ -s "$sandbox/scribant.log" ] || fail "nothing was logged"
if grep -Evq '^[0-9]{8} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3} \| ' "$sandbox/scribant.log"; then
    fail "stderr lines without the time stamp"
fi

echo "== a second instance is refused"
start_program "$app" first
first=$pid
win="$(wait_window Scribant)"
start_program "$app" second
second=$pid
box="$(wait_window "Scribant message")"
focus "$box"
xdotool key Return
wait_exit "$second"
[ "$code" = 0 ] || fail "the second instance ended with $code"
kill -0 "$first" 2>/dev/null || fail "the first instance was disturbed"
focus "$win"
quit_by_key "$first"

echo "== the other reporter program refuses the start"
flock --nonblock --close "$XDG_RUNTIME_DIR/SurtitraReporter.lock" sleep 60 &
holder=$!
pids+=("$holder")
sleep 0.5
start_program "$app" refused
box="$(wait_window "Scribant message")"
focus "$box"
xdotool key Return
wait_exit "$pid"
[ "$code" = 0 ] || fail "the refused start ended with $code"
kill "$holder"

echo "== full screen under a window manager: the notice is seen, the window manager can end it"
# A window manager keeps the active full-screen window above every other
# window, so a notice of its own would be hidden. The notice is 600 x 100
# pixels in the middle of the 1280 x 1024 screen: a band inside it must look
# different while it is shown and after it has gone.
# Its own key for full screen, as tiling window managers have: Super+F11.
cat >"$sandbox/openbox-rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="W-F11"><action name="ToggleFullscreen"/></keybind>
  </keyboard>
</openbox_config>
XML
openbox --sm-disable --config-file "$sandbox/openbox-rc.xml" --startup "touch $sandbox/wm-ready" \
    >"$sandbox/openbox.log" 2>&1 &
wm=$!
pids+=("$wm")
wait_until test -f "$sandbox/wm-ready" || fail "openbox did not start"
rm -f "$data/Scribant.ini"
seed_settings
start_program "$app" fullscreen
win="$(wait_window Scribant)"
focus "$win"
xdotool key F11
# Well within the notice's 3 seconds, and well after them.
sleep 1
scrot --autoselect 440,480,400,40 "$sandbox/notice-shown.png"
sleep 3.5
scrot --autoselect 440,480,400,40 "$sandbox/notice-gone.png"
cmp -s "$sandbox/notice-shown.png" "$sandbox/notice-gone.png" && fail "the full-screen notice was not seen"
# Out of full screen first: the quit key belongs to the menu.
focus "$win"
xdotool key F11
sleep 0.5
# In again, and out by the window manager's key: Scribant leaves its
# full-screen mode too, and the quit key of the menu acts again.
xdotool key F11
sleep 0.5
xdotool key super+F11
quit_by_key
kill "$wm"
wait "$wm" 2>/dev/null || true

echo "== Swedish: no saving, quitting asks nothing"
rm -f "$data/Scribant.ini"
start_program "$app" swedish LANG=sv_SE.UTF-8 LC_ALL=sv_SE.UTF-8
win="$(wait_window Scribant)"
focus "$win"
xdotool type --delay 60 "unsaved words"
# Selecting by keys puts an empty copy on the selection (the text is not
# handed out); a middle click then pastes nothing, and the program goes on.
xdotool key --delay 60 shift+Left shift+Left shift+Left
xdotool mousemove --window "$win" 400 300 click 2
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "Scribant ended after a middle click in the no-save mode"
xdotool type --delay 60 " more"
quit_by_key
[ -f "$data/Scribant.ini" ] || fail "the Swedish run did not write Scribant.ini"

echo "== commands by key"
rm -f "$data/Scribant.ini"
seed_settings
start_program "$app" commands
win="$(wait_window Scribant)"
focus "$win"
# Larger, larger, smaller, larger: 26 becomes 28.
xdotool key --delay 100 ctrl+equal ctrl+equal ctrl+minus ctrl+plus
# F5 walks from the second list tab to the third, then closes the frame; F6 closes the appearance frame.
xdotool key --delay 100 F5 F5 F6
xdotool type --delay 60 "words to clear"
xdotool key F4
answer_box "Confirm clearing all text" Return
focus "$win"
xdotool key F12
answer_box "No second screen found" n
focus "$win"
# The text is empty now, so quitting asks nothing.
quit_by_key
grep -q '^SHORTFORMSVISIBLE=false' "$data/Scribant.ini" || fail "F5 did not close the list frame"
grep -q '^APPEARANCEVISIBLE=false' "$data/Scribant.ini" || fail "F6 did not close the appearance frame"
expect_in_settings '"fontsize":28' "the font keys did not reach the settings file"

echo "== dead keys of US-International; command keys in full screen keep the capital"
# With this layout "'", '"', "^", "`" and "~" are dead keys: a dead key and a
# blank reach the program composed (xcb composes them itself when no input
# method runs), and the mark must end the word as the plain key does. In full
# screen the menu bar is hidden and the command keys come through the editor:
# one typed after ". " or Return must not cost the next letter its capital.
rm -f "$data/Scribant.ini"
seed_settings
start_program "$app" deadkeys
win="$(wait_window Scribant)"
focus "$win"
setxkbmap -layout us -variant intl
sleep 0.5
xdotool key --delay 60 t s dead_acute space space g r dead_diaeresis space space \
    t s dead_acute space s space c f dead_circumflex space space \
    t s dead_grave space space t s dead_tilde space period space
xdotool key F11
sleep 0.5
xdotool key --delay 60 ctrl+F1 o n e Return F12
answer_box "No second screen found" n
focus "$win"
xdotool key --delay 60 t w o period space ctrl+s
dialog="$(wait_window "Save file as")"
focus "$dialog"
# The file name goes in with the plain layout, where no key is dead.
setxkbmap -layout us
sleep 0.5
xdotool type --delay 30 "$sandbox/cwd/deadkeys.txt"
xdotool key Return
wait_gone "Save file as"
focus "$win"
setxkbmap -layout us -variant intl
sleep 0.5
xdotool key --delay 60 t h r e e Return F11
sleep 0.5
xdotool key --delay 60 f o u r ctrl+s
setxkbmap -layout us
sleep 0.5
expected="$(printf '%s\n%s\n%s' "Test' great\" test's café^ test\` test~. One" "Two. Three" "Four")"
tenths=50 wait_until holds_text "$sandbox/cwd/deadkeys.txt" "$expected" \
    || fail "saved text: $(od -c "$sandbox/cwd/deadkeys.txt")"
quit_by_key

echo "== a logout ends the program without losing the session"
# F9 adds a list entry, the text stays unsaved; SIGTERM (as a logout or a
# shutdown without session management sends) must write both.
rm -f "$data/Scribant.ini"
seed_settings
start_program "$app" sessionend
win="$(wait_window Scribant)"
focus "$win"
add_quick_fox
kill -TERM "$pid"
wait_exit "$pid"
[ "$code" = 0 ] || fail "exit code $code after SIGTERM"
expect_in_settings '"qf":"fox"' "the entry added with F9 was lost"
grep -q '^SHORTFORMSVISIBLE=' "$data/Scribant.ini" || fail "Scribant.ini was not written on SIGTERM"
find_kept "$data" "unsaved text files"
[ "$(cat "$data/$kept")" = "The quick fox" ] || fail "kept text: $(cat "$data/$kept")"
grep -q "Unsaved text kept in $data/$kept" "$sandbox/sessionend.log" || fail "the kept text's path was not logged"

echo "== a display that goes away ends the session as a logout does"
# The X server ends (an ssh -X connection drops, a remote viewer or a crashed
# compositor takes the server with it): the toolkit ends the program at once,
# and what a logout writes must be written all the same, with status 0.
# Each run has an X server of its own, which the test ends.
main_display="$DISPLAY"
rm -f "$data/Scribant.ini" "$data"/Scribant-unsaved-*
seed_settings
start_display xvfb-lostdisplay 1280x1024x24
start_program "$app" lostdisplay
win="$(wait_window Scribant)"
focus "$win"
xdotool type --delay 60 "ts caf"
xdotool key --delay 60 eacute Return
add_quick_fox
focus "$win"
xdotool type --delay 60 " qf "
sleep 0.5
kill -TERM "$xvfb"
wait_exit "$pid"
[ "$code" = 0 ] || fail "exit code $code after the display went away"
grep -q 'The X11 connection broke' "$sandbox/lostdisplay.log" || fail "the display loss was not seen"
grep -Eq '^[0-9]{8} [0-9:.]{12} \| The display connection broke: saving' "$sandbox/lostdisplay.log" || fail "the session end was not logged"
expect_in_settings '"qf":"fox"' "the entry added with F9 was lost"
grep -q '^SHORTFORMSVISIBLE=' "$data/Scribant.ini" || fail "Scribant.ini was not written"
grep -q '^GEOMETRY=' "$data/Scribant.ini" || fail "Scribant.ini lacks the window's geometry"
find_kept "$data" "unsaved text files"
expected="$(printf 'Test caf\xc3\xa9\nThe quick fox fox ')"
[ "$(cat "$data/$kept"; echo .)" = "$expected." ] || fail "kept text: $(od -c "$data/$kept")"
grep -q "Unsaved text kept in $data/$kept" "$sandbox/lostdisplay.log" || fail "the kept text's path was not logged"

echo "== a display that goes away while nothing can be written: status 1"
rm -f "$data"/Scribant-unsaved-*
start_display xvfb-unwritable 1280x1024x24
start_program "$app" unwritable
win="$(wait_window Scribant)"
focus "$win"
xdotool type --delay 60 "words"
sleep 0.5
# A file where the settings folder was: nothing can be written there any more.
mv "$data" "$data.moved"
printf 'not a folder' >"$data"
kill -TERM "$xvfb"
wait_exit "$pid"
rm -f "$data"
mv "$data.moved" "$data"
[ "$code" = 1 ] || fail "exit code $code when nothing could be written"
grep -q 'Settings not saved: ' "$sandbox/unwritable.log" || fail "the settings failure was not logged"
# The unsaved text goes to the home folder instead.
find_kept "$HOME" "unsaved text files in the home folder"
[ "$(cat "$HOME/$kept")" = "Words" ] || fail "text kept in the home folder: $(od -c "$HOME/$kept")"
rm -f "$HOME/$kept"
export DISPLAY="$main_display"

echo "== a Wayland compositor that goes away ends the session as a logout does"
# The toolkit's Wayland plugin ends the program from its own thread, with
# _exit(1). A headless sway is the compositor. Without sway or the plugin
# this part is passed over.
if command -v sway >/dev/null 2>&1 && command -v setpriv >/dev/null 2>&1 && have_wayland_plugin; then
    start_sway ''
    rm -f "$data/Scribant.ini" "$data/autocorrect.json" "$data"/autocorrect-*.json "$data"/Scribant-unsaved-*
    seed_short_list
    cp "$data/autocorrect.json" "$sandbox/seeded.json"
    start_program "$app" wayland QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" DISPLAY=
    # The start-up copy of the settings file is made while the window is
    # built; then the program is given time to reach its event loop.
    tenths=300 wait_until compgen -G "$data/autocorrect-[0-9]*.json" >/dev/null || fail "no start-up copy under Wayland"
    sleep 2
    kill -0 "$pid" 2>/dev/null || fail "Scribant did not run under Wayland"
    kill -TERM "$sway_pid"
    wait_exit "$pid"
    [ "$code" = 0 ] || fail "exit code $code after the compositor went away"
    grep -q 'The Wayland connection' "$sandbox/wayland.log" || fail "the compositor's loss was not seen"
    grep -q 'The display connection broke: saving' "$sandbox/wayland.log" || fail "the session end was not logged"
    # Written in Scribant's own layout, which the seed is not.
    [ -f "$data/autocorrect.json" ] && ! cmp -s "$data/autocorrect.json" "$sandbox/seeded.json" \
        || fail "the settings file was not written"
    grep -q '^SHORTFORMSVISIBLE=' "$data/Scribant.ini" || fail "Scribant.ini was not written"
else
    echo "passed over: sway, setpriv or the toolkit's Wayland plugin is missing"
fi

echo "PASS"
