# Shared by the scripts that play the real programs on a virtual screen. Sourced with the arguments
# BIN_FOLDER SERVER_HOST software|opengl; the script that sources it then plays its scenario.
# shellcheck shell=bash

bin=$1
host=$2
renderer=$3

skip() {
    echo "Skipped: $1"
    exit 77
}

fail() {
    echo "$1"
    tail -n 40 "$work"/*.log
    exit 1
}

# Runs a command again and again until it succeeds. The limit only has to end a test that has hung.
await() {
    local what=$1 limit=$((SECONDS + 120))
    shift
    until "$@"; do
        ((SECONDS < limit)) || fail "Waited in vain for $what."
        [[ -z ${game:-} ]] || kill -0 "$game" 2>/dev/null || fail "The game ended before $what."
        sleep 0.05
    done
}

stop_children() {
    local children
    children=$(jobs -p)
    # shellcheck disable=SC2086
    [[ -z $children ]] || kill "$@" $children 2>/dev/null || true
    wait 2>/dev/null
}

# The screen is opened out here, where it can see which display numbers are taken. The rest runs in a network of its
# own if the system allows that, because the game knows only one port.
if [[ -z ${CORVANA_PLAY_FOLDER:-} ]]; then
    [[ $host == localhost:* ]] || skip "this build talks to $host, not to a local server."
    work=$(mktemp -d)
    trap 'stop_children; rm -rf "$work"' EXIT
    Xvfb -displayfd 3 -screen 0 600x1040x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/screen.log" &
    await "the screen" grep -qs . "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY CORVANA_PLAY_FOLDER=$work
    PATH+=:/usr/sbin:/sbin
    if unshare -rn ip link set lo up 2>/dev/null; then
        unshare -rn sh -c 'ip link set lo up && exec "$@"' sh "$0" "$@"
    elif (: <"/dev/tcp/localhost/${host##*:}") 2>/dev/null; then
        skip "$host is in use, and there are no network namespaces here."
    else
        "$0" "$@"
    fi
    exit
fi

work=$CORVANA_PLAY_FOLDER
trap 'stop_children -KILL' EXIT
mkdir -m 700 "$work/run"
export HOME=$work XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
unset "${!QT_@}" "${!QSG_@}" WAYLAND_DISPLAY SESSION_MANAGER XDG_CURRENT_DESKTOP
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 LANGUAGE=en
export QT_FORCE_STDERR_LOGGING=1 QT_MESSAGE_PATTERN='%{type} %{category}: %{message}' QSG_INFO=1
if [[ $renderer == opengl ]]; then
    export QSG_RHI_BACKEND=opengl LIBGL_ALWAYS_SOFTWARE=1
    renderer_line='OpenGL VENDOR'
else
    export QT_QUICK_BACKEND=software
    renderer_line='Loading backend software'
fi

logged() {
    grep -qs "$1" "$work/game.log"
}

setting() {
    sed -n "s/^$1=//p" "$XDG_CONFIG_HOME/corvana/corvana.conf"
}

has_setting() {
    [[ -n $(setting "$1") ]]
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Corvana$' 2>/dev/null)
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# The accepting button of a form lies somewhere on this line, and the line ends above the lower menu.
click_down_the_screen() {
    for y in {500..840..34}; do
        click 350 "$y"
        "$@" && return
    done
    return 1
}

# The log of each earlier start is kept beside the current one, numbered, for a failure to show.
start_game() {
    starts=$((${starts:-0} + 1))
    [[ ! -s $work/game.log ]] || mv "$work/game.log" "$work/game.$starts.log"
    : >"$work/game.log"
    "$bin/corvana" >>"$work/game.log" 2>&1 &
    game=$!
    await "the window" find_window
    await "the renderer" logged "$renderer_line"
    await "the game's start" logged 'GDPR: consent information updated'
}

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

quit_game() {
    local process=$game
    game=
    kill "$process"
    await "the game's end" has_ended "$process"
    wait "$process" || fail "The game ended with status $?."
    # The game's own warnings are ordinary: a quick quit interrupts the chat's connecting, for one.
    if grep -E '^(warning|critical|fatal) ' "$work/game.log" | grep -v '^warning corvana:'; then
        fail "The game complained."
    fi
}

# A first start, through the consent form and the intro. Sets `player` to the new account's id.
start_new_player() {
    start_game
    await "the consent" click_down_the_screen logged 'GDPR consent flow finished'
    # The privacy notice comes only after the last card of the intro.
    await "the end of the intro" click_down_the_screen has_setting firstPP
    player=$(setting userId)
}

# Listens on the game's port, or on the one given; 0 picks a free one.
start_server() {
    : >"$work/server.log"
    "$bin/corvana-server" ${1:+--port "$1"} >"$work/server.log" 2>&1 &
    server=$!
    await "the server" grep -qs '^Listening' "$work/server.log"
}
