# shellcheck shell=bash
# Shared by the end-to-end tests that start the real program in a sandbox
# (sourced, not run): a private home, config, runtime and current folder,
# the processes started cleaned up at the end, what a failure shows, and the
# waits on X windows and processes.

# Exits 77 (skipped) when one of the named tools is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
            exit 77
        fi
    done
}

sandbox="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$sandbox"
}
trap cleanup EXIT

# A test may set this to a command that prints more on a failure, after the logs.
fail_details=true
# How much of each log a failure shows: its last lines, "+1" for all of it.
fail_log_lines=40
# To standard error: a failure inside $(...) must not end up in a variable.
fail() {
    {
        echo "FAIL: $*"
        local log
        for log in "$sandbox"/*.log; do
            [ -f "$log" ] && { echo "--- $log"; tail -n "$fail_log_lines" "$log"; }
        done
        "$fail_details" || true
    } >&2
    exit 1
}

# The program's own folders, inside the sandbox.
use_private_home() {
    mkdir -p "$sandbox/home" "$sandbox/config" "$sandbox/run" "$sandbox/cwd"
    chmod 0700 "$sandbox/run"
    export HOME="$sandbox/home"
    export XDG_CONFIG_HOME="$sandbox/config"
    export XDG_RUNTIME_DIR="$sandbox/run"
    unset QT_IM_MODULE XMODIFIERS LC_ALL LANGUAGE
    export LANG=C.UTF-8
    data="$XDG_CONFIG_HOME/.karnodex"
}

# Settings with an empty opening text and the list "ts" -> "test", "gr" -> "great".
seed_short_list() {
    mkdir -p "$data"
    printf '%s' '{"general": {"<default>": {"openingtext": ""}}, "shortform": {"<default>": {"shortforms": {"ts": "test", "gr": "great"}}}, "shortform-selection": {"name": "<default>"}}' \
        >"$data/autocorrect.json"
}

# Runs "$@" every 0.1 s until it succeeds, for at most $tenths tenths of a
# second (default 100), and once more at the end; fails when it never did.
wait_until() {
    local _
    for _ in $(seq "${tenths:-100}"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# Starts an X server of our own, of one screen of size $2 ("1280x1024x24"),
# with any further arguments as its options, and makes it the display: Xvfb
# picks a free number and writes it to fd 3. Its process id goes to $xvfb,
# its log to $1.log.
start_display() {
    local name="$1" size="$2"
    shift 2
    rm -f "$sandbox/$name.display"
    Xvfb -displayfd 3 "$@" -screen 0 "$size" -nolisten tcp 3>"$sandbox/$name.display" 2>"$sandbox/$name.log" &
    xvfb=$!
    pids+=("$xvfb")
    wait_until test -s "$sandbox/$name.display" || fail "Xvfb did not start"
    DISPLAY=":$(head -n1 "$sandbox/$name.display")"
    export DISPLAY
}

# Waits for a visible window whose title is exactly $1 and prints its id.
wait_window() {
    local id
    id="$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)" || true
    [ -n "$id" ] || fail "no window \"$1\""
    echo "$id"
}

# True when no visible window is titled exactly $1.
window_gone() {
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# Waits at most 10 s until no visible window is titled exactly $1 any more;
# fails with $2 (by default: the window stayed open) otherwise.
wait_gone() {
    wait_until window_gone "$1" || fail "${2:-the window \"$1\" stayed open}"
}

# True when the toolkit's Wayland plugin (qt6-wayland) is installed.
have_wayland_plugin() {
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null
}

# True once sway's Wayland and IPC sockets are there; they go to $socket and
# $SWAYSOCK.
sway_ready() {
    socket="$(compgen -G "$sandbox/sway/run/wayland-[0-9]" | head -n1 || true)"
    SWAYSOCK="$(compgen -G "$sandbox/sway/run/sway-ipc.*.sock" | head -n1 || true)"
    [ -n "$socket" ] && [ -n "$SWAYSOCK" ]
}

# Starts a headless sway with the configuration $1 in a folder of its own,
# $sandbox/sway, and waits until it listens. sway refuses to run as root: as
# root it runs as nobody, who must own its runtime folder and reach it
# through the sandbox. Its Wayland socket goes to $socket, its IPC socket to
# $SWAYSOCK (exported, for swaymsg), its process id to $sway_pid, its log to
# sway.log.
start_sway() {
    chmod 0711 "$sandbox"
    mkdir -p "$sandbox/sway/run"
    printf '%s\n' "$1" >"$sandbox/sway/config"
    chmod 0755 "$sandbox/sway"
    chmod 0644 "$sandbox/sway/config"
    chmod 0700 "$sandbox/sway/run"
    local as_sway=()
    if [ "$(id -u)" -eq 0 ]; then
        chown 65534:65534 "$sandbox/sway/run"
        as_sway=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    env -i PATH="$PATH" HOME="$sandbox/sway" XDG_RUNTIME_DIR="$sandbox/sway/run" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        "${as_sway[@]}" sway -c "$sandbox/sway/config" >"$sandbox/sway.log" 2>&1 &
    sway_pid=$!
    pids+=("$sway_pid")
    wait_until sway_ready || fail "sway did not start"
    export SWAYSOCK
}

focus() {
    xdotool windowfocus --sync "$1"
    sleep 0.3
}

# Starts program $1 in the sandbox's current folder, with its output in
# $2.log (by default scribant.log) and any further arguments as environment;
# its process id goes to $pid.
start_program() {
    local program="$1" log="$sandbox/${2:-scribant}.log"
    shift
    [ $# -eq 0 ] || shift
    (cd "$sandbox/cwd" && exec env "$@" "$program" >>"$log" 2>&1) &
    pid=$!
    pids+=("$pid")
}

# True when process $1 has ended.
process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Waits at most 30 s for process $1 to end; its exit code goes to $code.
# shellcheck disable=SC2034 # $code is read by the tests
wait_exit() {
    code=0
    tenths=300 wait_until process_ended "$1" || fail "Scribant did not end"
    wait "$1" || code=$?
}

# Ends the program as a logout does (SIGTERM) and fails unless the unsaved
# text it keeps is exactly $1.
end_with_unsaved_text() {
    kill -TERM "$pid"
    wait_exit "$pid"
    local unsaved=("$data"/Scribant-unsaved-*.txt)
    [ -f "${unsaved[0]}" ] || fail "no unsaved text was kept"
    [ "$(cat "${unsaved[0]}")" = "$1" ] || fail "text: \"$(cat "${unsaved[0]}")\", not \"$1\""
}
