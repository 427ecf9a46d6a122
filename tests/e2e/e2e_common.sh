# Shared by the end-to-end tests that start the real program in a sandbox
# (sourced, not run): a private home, config, runtime and current folder,
# the processes started cleaned up at the end, and what a failure shows.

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

# A test may set this to a command that prints more on a failure.
fail_details=true
# To standard error: a failure inside $(...) must not end up in a variable.
fail() {
    {
        echo "FAIL: $*"
        "$fail_details" || true
        local log
        for log in "$sandbox"/*.log; do
            [ -f "$log" ] && { echo "--- $log"; tail -n 40 "$log"; }
        done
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

# Starts program $1 in the sandbox's current folder, its output in scribant.log;
# its process id goes to $pid.
start_program() {
    (cd "$sandbox/cwd" && exec "$1" >>"$sandbox/scribant.log" 2>&1) &
    pid=$!
    pids+=("$pid")
}

# Ends the program as a logout does (SIGTERM) and fails unless the unsaved
# text it keeps is exactly $1.
end_with_unsaved_text() {
    kill -TERM "$pid"
    local _
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "Scribant did not end"
    local unsaved=("$data"/Scribant-unsaved-*.txt)
    [ -f "${unsaved[0]}" ] || fail "no unsaved text was kept"
    [ "$(cat "${unsaved[0]}")" = "$1" ] || fail "text: \"$(cat "${unsaved[0]}")\", not \"$1\""
}
