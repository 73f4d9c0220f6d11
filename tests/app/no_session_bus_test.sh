#!/bin/sh
# Kalorium on a bare X server with no session bus, as over "ssh -X": the program must start
# no bus of its own. Run under xvfb-run. A bus started through dbus-launch would write under
# HOME and leave dbus-launch and dbus-daemon running after the program ends.
#   no_session_bus_test.sh KALORIUM MATERIALS_FILE
set -u
program=$(realpath "$1")
materials=$(realpath "$2")

for tool in xdotool dbus-launch; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh test)"; exit 1; }
done

home=$(mktemp -d /tmp/kalorium-nobus-home-XXXXXX)
work=$(mktemp -d /tmp/kalorium-nobus-work-XXXXXX)
trap 'rm -rf "$home" "$work"' EXIT
cp "$materials" "$work/materials.txt"

cd "$work" || exit 1
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME -u XDG_CONFIG_HOME \
    -u QT_ACCESSIBILITY -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
    HOME="$home" QT_QPA_PLATFORM=xcb "$program" &
pid=$!

# A user ends the program through "Calculation" > "Exit", with the keyboard.
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kalorium$' | head -n 1)
status=0
if [ -z "$window" ]; then
    echo "the main window did not appear"
    status=1
else
    xdotool windowfocus --sync "$window"
    sleep 0.5
    xdotool key alt
    sleep 0.3
    xdotool key Down
    sleep 0.3
    # Up from the first item wraps round to the last, "Exit", however many modes come before.
    xdotool key Up
    sleep 0.1
    xdotool key Return
fi
for tick in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "Exit did not end the program"
    kill "$pid"
    status=1
fi
wait "$pid"
ended=$?
[ "$status" -ne 0 ] || [ "$ended" -eq 0 ] || { echo "exit status $ended"; status=1; }

# A bus started for the program inherits its HOME.
left=""
for process in /proc/[0-9]*; do
    if { tr '\0' '\n' < "$process/environ"; } 2>/dev/null | grep -qx "HOME=$home"; then
        left="$left $({ tr '\0' ' ' < "$process/cmdline"; } 2>/dev/null)"
        kill "${process#/proc/}" 2>/dev/null
    fi
done
if [ -n "$left" ]; then
    echo "left running:$left"
    status=1
fi
written=$(find "$home" -mindepth 1 -not -path "$home/.cache" -not -path "$home/.cache/*")
if [ -n "$written" ]; then
    echo "written under HOME:"
    echo "$written"
    status=1
fi
exit $status
