#!/usr/bin/env bash
# Runs a program in a real window-system session of its own, so that the window's tests see what
# a desktop does: a private Xvfb display for X11; for Wayland, weston's X11 back end on such a
# display, which unlike weston's headless back end has a seat, and so gives windows the keyboard
# focus. The program sees only the session asked for.
#
# Usage: windowsession.sh x11|wayland PROGRAM [ARGUMENT...]
# Exits with the program's status, or with 77 (skipped) where weston cannot start.
set -euo pipefail
session=$1
shift
skipped=77

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to ten seconds for a file to appear (and not be empty), while process $2 lives.
wait_for() {
    local file=$1 pid=$2 tries=0
    until [ -s "$file" ] || [ -S "$file" ]; do
        kill -0 "$pid" 2>/dev/null || return 1
        [ $((tries += 1)) -le 100 ] || return 1
        sleep 0.1
    done
}

# -displayfd picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
if ! wait_for "$work/display" "${pids[0]}"; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
display=:$(cat "$work/display")

case $session in
x11)
    env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"
    ;;
wayland)
    # The pixman renderer: on Xvfb, weston's GL renderer sends no frame callbacks, so Qt never
    # sees its window exposed. No idle time: the shell would lock the screen in a long run.
    if ! command -v weston >/dev/null; then
        echo "SKIP: weston is not installed (Debian: weston)"
        exit $skipped
    fi
    DISPLAY=$display XDG_RUNTIME_DIR=$work weston --backend=x11-backend.so --use-pixman \
        --no-config --idle-time=0 --socket=wayland-test --width=1200 --height=760 \
        >"$work/weston.log" 2>&1 &
    pids+=($!)
    if ! wait_for "$work/wayland-test" "${pids[1]}"; then
        echo "SKIP: weston could not start a Wayland session on Xvfb:"
        tail -n 20 "$work/weston.log"
        exit $skipped
    fi
    # Qt 6.4's Wayland client (Debian 12) races with itself when a window is hidden while its
    # frame callback is being handled on Qt's own event thread: it destroys the callback's proxy
    # twice, and libwayland aborts in wl_proxy_unref (seen about once in 50 runs on a loaded
    # machine, from QWaylandWindow::reset under QWidget::hide). That abort, and only that one,
    # earns the program a second run.
    status=0
    env -u DISPLAY XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland \
        "$@" 2>&1 | tee "$work/run.log" || status=${PIPESTATUS[0]}
    if [ "$status" -ne 0 ] &&
        grep -q "wl_proxy_unref: Assertion \`proxy->refcount > 0' failed" "$work/run.log"; then
        echo "Qt's Wayland client aborted in wl_proxy_unref; running the program once more"
        env -u DISPLAY XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=wayland-test \
            QT_QPA_PLATFORM=wayland "$@"
    else
        exit "$status"
    fi
    ;;
*)
    echo "usage: $0 x11|wayland PROGRAM [ARGUMENT...]" >&2
    exit 2
    ;;
esac
