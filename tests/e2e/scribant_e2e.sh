#!/usr/bin/env bash
# End-to-end test of the real program: Scribant runs under Xvfb with a
# private home, config, runtime and current folder, and xdotool types into it
# as a reporter would; one part runs it under the openbox window manager and
# looks at the screen with scrot. Usage: scribant_e2e.sh <path of Scribant>
# Exits 77 (skipped) when one of these tools is missing.
set -euo pipefail

app="$1"
for tool in Xvfb xdotool setxkbmap flock openbox scrot; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

sandbox="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$sandbox"
}
trap cleanup EXIT

# To standard error: a failure inside $(...) must not end up in a variable.
fail() {
    {
        echo "FAIL: $*"
        for log in "$sandbox"/*.log "$data"/autocorrect.json "$data"/Scribant.ini; do
            [ -f "$log" ] && { echo "--- $log"; cat "$log"; }
        done
    } >&2
    exit 1
}

mkdir -p "$sandbox/home" "$sandbox/config" "$sandbox/run" "$sandbox/cwd"
chmod 0700 "$sandbox/run"
export HOME="$sandbox/home"
export XDG_CONFIG_HOME="$sandbox/config"
export XDG_RUNTIME_DIR="$sandbox/run"
export QT_QPA_PLATFORM=xcb
unset QT_IM_MODULE XMODIFIERS LC_ALL LANGUAGE
export LANG=C.UTF-8
data="$XDG_CONFIG_HOME/.karnodex"

# Runs "$@" every 0.1 s until it succeeds, for at most $tenths tenths of a
# second (default 100); fails when it never did.
wait_until() {
    for _ in $(seq "${tenths:-100}"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Starts an X server of our own and makes it the display: Xvfb picks a free
# number and writes it to fd 3. Its process id goes to $xvfb, its log to $1.log.
start_display() {
    rm -f "$sandbox/$1.display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$sandbox/$1.display" 2>"$sandbox/$1.log" &
    xvfb=$!
    pids+=("$xvfb")
    wait_until test -s "$sandbox/$1.display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$sandbox/$1.display")"
}
start_display xvfb

# Waits for a visible window whose title is exactly $1 and prints its id.
wait_window() {
    local id
    id="$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)" || true
    [ -n "$id" ] || fail "no window \"$1\""
    echo "$id"
}

# Waits at most 30 s for process $1 to end; its exit code goes to $code.
wait_exit() {
    code=0
    for _ in $(seq 300); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && fail "Scribant did not end"
    wait "$1" || code=$?
}

focus() {
    xdotool windowfocus --sync "$1"
    sleep 0.3
}

seed_settings() {
    mkdir -p "$data"
    printf '%s' '{"general": {"<default>": {"openingtext": ""}}, "shortform": {"<default>": {"shortforms": {"ts": "test", "gr": "great", "cf": "café"}}}, "shortform-selection": {"name": "<default>"}, "unknownkey": {"kept": [1, 2.5, "x"]}}' \
        >"$data/autocorrect.json"
}

# Starts Scribant in the current folder of the test, with its output in $1.log
# and any further arguments as environment; its process id goes to $pid.
start_scribant() {
    local log="$sandbox/$1.log"
    shift
    (cd "$sandbox/cwd" && exec env "$@" "$app" >>"$log" 2>&1) &
    pid=$!
    pids+=("$pid")
}

echo "== type, expand, save, quit"
seed_settings
# The platform's debug lines prove that the console handler is in place from the start.
start_scribant scribant QT_LOGGING_RULES=qt.qpa.xcb=true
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
for _ in $(seq 100); do
    [ -f "$sandbox/cwd/talk.txt" ] && break
    sleep 0.1
done
[ -f "$sandbox/cwd/talk.txt" ] || fail "the text was not saved"
# Past the moment the update check would run: a fresh profile shows no other window.
sleep 3.5
others="$(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | grep -v '^Scribant$' | grep -v '^talk.txt' || true)"
[ -z "$others" ] || fail "unexpected windows: $others"
focus "$win"
xdotool key ctrl+q
wait_exit "$pid"
[ "$code" = 0 ] || fail "exit code $code"

expected="$(printf 'Test is great. So test\nGreat caf\xc3\xa9 work.\nMail@\xe2\x82\xac')"
[ "$(cat "$sandbox/cwd/talk.txt")" = "$expected" ] || fail "saved text: $(od -c "$sandbox/cwd/talk.txt")"
grep -q $'\r' "$sandbox/cwd/talk.txt" && fail "the saved text has CR line ends"
settings="$(tr -d ' \r\n' <"$data/autocorrect.json")"
[[ "$settings" == *'"shortforms":{"cf":"café","gr":"great","ts":"test"}'* ]] || fail "the list is missing from the settings file"
[[ "$settings" == *'"unknownkey":{"kept":[1,2.5,"x"]}'* ]] || fail "the unknown key was not kept as it was"
ls "$data" | grep -Eq '^autocorrect-[0-9]{14}\.json$' || fail "no backup of the settings file"
grep -q '^SHORTFORMSVISIBLE=true' "$data/Scribant.ini" || fail "Scribant.ini was not written"
grep -q '^EDITFRAME=' "$data/Scribant.ini" || fail "Scribant.ini lacks EDITFRAME"
# Every line on standard error comes through the console handler.
[ -s "$sandbox/scribant.log" ] || fail "nothing was logged"
if grep -Evq '^[0-9]{8} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3} \| ' "$sandbox/scribant.log"; then
    fail "stderr lines without the time stamp"
fi

echo "== a second instance is refused"
start_scribant first
first=$pid
win="$(wait_window Scribant)"
start_scribant second
second=$pid
box="$(wait_window "Scribant message")"
focus "$box"
xdotool key Return
wait_exit "$second"
[ "$code" = 0 ] || fail "the second instance ended with $code"
kill -0 "$first" 2>/dev/null || fail "the first instance was disturbed"
focus "$win"
xdotool key ctrl+q
wait_exit "$first"
[ "$code" = 0 ] || fail "exit code $code"

echo "== the other reporter program refuses the start"
flock --nonblock --close "$XDG_RUNTIME_DIR/SurtitraReporter.lock" sleep 60 &
holder=$!
pids+=("$holder")
sleep 0.5
start_scribant refused
box="$(wait_window "Scribant message")"
focus "$box"
xdotool key Return
wait_exit "$pid"
[ "$code" = 0 ] || fail "the refused start ended with $code"
kill "$holder"

echo "== full screen under a window manager: the notice is seen"
# A window manager keeps the active full-screen window above every other
# window, so a notice of its own would be hidden. The notice is 600 x 100
# pixels in the middle of the 1280 x 1024 screen: a band inside it must look
# different while it is shown and after it has gone.
openbox --sm-disable --startup "touch $sandbox/wm-ready" >"$sandbox/openbox.log" 2>&1 &
wm=$!
pids+=("$wm")
for _ in $(seq 100); do
    [ -f "$sandbox/wm-ready" ] && break
    sleep 0.1
done
[ -f "$sandbox/wm-ready" ] || fail "openbox did not start"
rm -f "$data/Scribant.ini"
seed_settings
start_scribant fullscreen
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
xdotool key ctrl+q
wait_exit "$pid"
[ "$code" = 0 ] || fail "exit code $code"
kill "$wm"
wait "$wm" 2>/dev/null || true

echo "== Swedish: no saving, quitting asks nothing"
rm -f "$data/Scribant.ini"
start_scribant swedish LANG=sv_SE.UTF-8 LC_ALL=sv_SE.UTF-8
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
xdotool key ctrl+q
wait_exit "$pid"
[ "$code" = 0 ] || fail "exit code $code"
[ -f "$data/Scribant.ini" ] || fail "the Swedish run did not write Scribant.ini"

echo "== commands by key"
# Waits until no visible window is titled exactly $1 any more.
wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window \"$1\" stayed open"
}

rm -f "$data/Scribant.ini"
seed_settings
start_scribant commands
win="$(wait_window Scribant)"
focus "$win"
# Larger, larger, smaller, larger: 26 becomes 28.
xdotool key --delay 100 ctrl+equal ctrl+equal ctrl+minus ctrl+plus
# F5 walks from the second list tab to the third, then closes the frame; F6 closes the appearance frame.
xdotool key --delay 100 F5 F5 F6
xdotool type --delay 60 "words to clear"
xdotool key F4
box="$(wait_window "Confirm clearing all text")"
focus "$box"
xdotool key Return
wait_gone "Confirm clearing all text"
focus "$win"
xdotool key F12
box="$(wait_window "No second screen found")"
focus "$box"
xdotool key n
wait_gone "No second screen found"
focus "$win"
# The text is empty now, so quitting asks nothing.
xdotool key ctrl+q
wait_exit "$pid"
[ "$code" = 0 ] || fail "exit code $code"
grep -q '^SHORTFORMSVISIBLE=false' "$data/Scribant.ini" || fail "F5 did not close the list frame"
grep -q '^APPEARANCEVISIBLE=false' "$data/Scribant.ini" || fail "F6 did not close the appearance frame"
settings="$(tr -d ' \r\n' <"$data/autocorrect.json")"
[[ "$settings" == *'"fontsize":28'* ]] || fail "the font keys did not reach the settings file"

echo "== dead keys of US-International; command keys in full screen keep the capital"
# With this layout "'", '"', "^", "`" and "~" are dead keys: a dead key and a
# blank reach the program composed (xcb composes them itself when no input
# method runs), and the mark must end the word as the plain key does. In full
# screen the menu bar is hidden and the command keys come through the editor:
# one typed after ". " or Return must not cost the next letter its capital.
rm -f "$data/Scribant.ini"
seed_settings
start_scribant deadkeys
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
box="$(wait_window "No second screen found")"
focus "$box"
xdotool key n
wait_gone "No second screen found"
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
for _ in $(seq 50); do
    [ "$(cat "$sandbox/cwd/deadkeys.txt" 2>/dev/null)" = "$expected" ] && break
    sleep 0.1
done
[ "$(cat "$sandbox/cwd/deadkeys.txt")" = "$expected" ] || fail "saved text: $(od -c "$sandbox/cwd/deadkeys.txt")"
xdotool key ctrl+q
wait_exit "$pid"
[ "$code" = 0 ] || fail "exit code $code"

echo "== a logout ends the program without losing the session"
# F9 adds a list entry, the text stays unsaved; SIGTERM (as a logout or a
# shutdown without session management sends) must write both.
rm -f "$data/Scribant.ini"
seed_settings
start_scribant sessionend
win="$(wait_window Scribant)"
focus "$win"
xdotool type --delay 60 "the quick fox"
xdotool key F9
dialog="$(wait_window "Add abbreviation")"
focus "$dialog"
xdotool type --delay 60 "qf"
xdotool key Return
wait_gone "Add abbreviation"
kill -TERM "$pid"
wait_exit "$pid"
[ "$code" = 0 ] || fail "exit code $code after SIGTERM"
settings="$(tr -d ' \r\n' <"$data/autocorrect.json")"
[[ "$settings" == *'"qf":"fox"'* ]] || fail "the entry added with F9 was lost"
grep -q '^SHORTFORMSVISIBLE=' "$data/Scribant.ini" || fail "Scribant.ini was not written on SIGTERM"
kept="$(ls "$data" | grep -E '^Scribant-unsaved-[0-9]{14}\.txt$' || true)"
[ "$(printf '%s\n' "$kept" | grep -c .)" = 1 ] || fail "unsaved text files: '$kept'"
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
start_display xvfb-lostdisplay
start_scribant lostdisplay
win="$(wait_window Scribant)"
focus "$win"
xdotool type --delay 60 "ts caf"
xdotool key --delay 60 eacute Return
xdotool type --delay 60 "the quick fox"
xdotool key F9
dialog="$(wait_window "Add abbreviation")"
focus "$dialog"
xdotool type --delay 60 "qf"
xdotool key Return
wait_gone "Add abbreviation"
focus "$win"
xdotool type --delay 60 " qf "
sleep 0.5
kill -TERM "$xvfb"
wait_exit "$pid"
[ "$code" = 0 ] || fail "exit code $code after the display went away"
grep -q 'The X11 connection broke' "$sandbox/lostdisplay.log" || fail "the display loss was not seen"
grep -Eq '^[0-9]{8} [0-9:.]{12} \| The display connection broke: saving' "$sandbox/lostdisplay.log" || fail "the session end was not logged"
settings="$(tr -d ' \r\n' <"$data/autocorrect.json")"
[[ "$settings" == *'"qf":"fox"'* ]] || fail "the entry added with F9 was lost"
grep -q '^SHORTFORMSVISIBLE=' "$data/Scribant.ini" || fail "Scribant.ini was not written"
grep -q '^GEOMETRY=' "$data/Scribant.ini" || fail "Scribant.ini lacks the window's geometry"
kept="$(ls "$data" | grep -E '^Scribant-unsaved-[0-9]{14}\.txt$' || true)"
[ "$(printf '%s\n' "$kept" | grep -c .)" = 1 ] || fail "unsaved text files: '$kept'"
expected="$(printf 'Test caf\xc3\xa9\nThe quick fox fox ')"
[ "$(cat "$data/$kept"; echo .)" = "$expected." ] || fail "kept text: $(od -c "$data/$kept")"
grep -q "Unsaved text kept in $data/$kept" "$sandbox/lostdisplay.log" || fail "the kept text's path was not logged"

echo "== a display that goes away while nothing can be written: status 1"
rm -f "$data"/Scribant-unsaved-*
start_display xvfb-unwritable
start_scribant unwritable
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
kept="$(ls "$HOME" | grep -E '^Scribant-unsaved-[0-9]{14}\.txt$' || true)"
[ "$(printf '%s\n' "$kept" | grep -c .)" = 1 ] || fail "unsaved text files in the home folder: '$kept'"
[ "$(cat "$HOME/$kept")" = "Words" ] || fail "text kept in the home folder: $(od -c "$HOME/$kept")"
rm -f "$HOME/$kept"
export DISPLAY="$main_display"

echo "== a Wayland compositor that goes away ends the session as a logout does"
# The toolkit's Wayland plugin ends the program from its own thread, with
# _exit(1). A headless sway is the compositor; it refuses to run as root, so
# as root it runs as nobody in a folder of its own. Without sway or the
# plugin this part is passed over.
plugins="$(/usr/lib/qt6/bin/qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || true)"
if command -v sway >/dev/null 2>&1 && command -v setpriv >/dev/null 2>&1 \
    && [ -n "$plugins" ] && [ -f "$plugins/platforms/libqwayland-generic.so" ]; then
    compositor="$(mktemp -d /tmp/scribant-e2e-wayland.XXXXXX)"
    as_compositor=()
    if [ "$(id -u)" = 0 ]; then
        chown 65534:65534 "$compositor"
        as_compositor=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    env -i PATH="$PATH" HOME="$compositor" XDG_RUNTIME_DIR="$compositor" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 "${as_compositor[@]}" sway -c /dev/null >"$sandbox/sway.log" 2>&1 &
    sway_pid=$!
    pids+=("$sway_pid")
    wait_until compgen -G "$compositor/wayland-?" >/dev/null || fail "sway did not start"
    socket="$(compgen -G "$compositor/wayland-?" | head -n1)"
    rm -f "$data/Scribant.ini" "$data/autocorrect.json" "$data"/autocorrect-*.json "$data"/Scribant-unsaved-*
    start_scribant wayland QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" DISPLAY=
    # The start-up copy of the settings file is made while the window is
    # built; then the program is given time to reach its event loop.
    tenths=300 wait_until compgen -G "$data/autocorrect-[0-9]*.json" >/dev/null || true
    sleep 2
    kill -0 "$pid" 2>/dev/null || fail "Scribant did not run under Wayland"
    kill -TERM "$sway_pid"
    wait_exit "$pid"
    rm -rf "$compositor"
    [ "$code" = 0 ] || fail "exit code $code after the compositor went away"
    grep -q 'The Wayland connection' "$sandbox/wayland.log" || fail "the compositor's loss was not seen"
    grep -q 'The display connection broke: saving' "$sandbox/wayland.log" || fail "the session end was not logged"
    [ -f "$data/autocorrect.json" ] || fail "the settings file was not written"
    grep -q '^SHORTFORMSVISIBLE=' "$data/Scribant.ini" || fail "Scribant.ini was not written"
else
    echo "passed over: sway, setpriv or the toolkit's Wayland plugin is missing"
fi

echo "PASS"
