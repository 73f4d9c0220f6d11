#!/usr/bin/env bash
# Runs the command on a fresh Xvfb screen under openbox, 1366 x 768 or the size that
# KALORIUM_XVFB_SCREEN gives ("800x600"); 77 (skipped) where either is not installed.
set -u
for tool in xvfb-run openbox; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed" >&2; exit 77; }
done
exec xvfb-run -a -s "-screen 0 ${KALORIUM_XVFB_SCREEN:-1366x768}x24" bash -c '
    openbox >/dev/null 2>&1 &
    manager=$!
    # The window manager owns the screen once it has set its supporting-window property.
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    "$@"
    status=$?
    kill "$manager"
    exit "$status"' on_xvfb "$@"
