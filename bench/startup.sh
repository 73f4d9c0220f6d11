#!/usr/bin/env bash
# Start-up benchmark: the time from process start until the main window is mapped, and the
# peak memory, of Kalorium against a minimal Qt Widgets window, and of Kalorium with a
# 10,000-material file against Kalorium with the shipped materials.txt. The three run in turn
# within each round, under one Xvfb server and one session bus (dbus-run-session, as a desktop
# session has one), so that all of them see the same machine load and the same desktop: each Qt
# program then connects to that bus, and none has one started for it by the D-Bus library.
# Then a few starts with 1,000,000 materials: the time to the first window and the peak memory
# against the file's size.
#   bench/startup.sh [BUILD_DIR] [ROUNDS]     (defaults: build, 21)
# Goals: against the minimal window 1.15 in time and 1.20 in peak memory; with 10,000
# materials 1.25 on both; with 1,000,000 materials at most 1.5 s and 2.5 times the file.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
rounds=${2:-21}
large_count=10000
huge_count=1000000
huge_starts=5

if [ -z "${KALORIUM_STARTUP_UNDER_XVFB:-}" ]; then
    cmake --build "$build" --target kalorium kalorium_minimal_window \
        kalorium_startup_watcher kalorium_generate_materials
    export KALORIUM_STARTUP_UNDER_XVFB=1
    # The bus starts inside the X session, so that the services it starts (the accessibility
    # bus) see the display; dbus-run-session ends the bus, and xvfb-run the server, when the
    # rounds are done.
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$build" "$rounds"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/shipped" "$work/large" "$work/huge" "$work/empty" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
cp materials.txt "$work/shipped/"
"$build/bench/startup/kalorium_generate_materials" "$large_count" >"$work/large/materials.txt"
"$build/bench/startup/kalorium_generate_materials" "$huge_count" >"$work/huge/materials.txt"

watcher="$build/bench/startup/kalorium_startup_watcher"
kalorium="$build/app/kalorium"
minimal="$build/bench/startup/kalorium_minimal_window"

# measure NAME FOLDER PROGRAM: one start, its figures appended to $work/NAME.
measure() {
    (cd "$2" && "$watcher" "$3") >>"$work/$1"
}

# The first round fills the font and shader caches and is not counted.
for round in $(seq 0 "$rounds"); do
    [ "$round" -eq 1 ] && rm -f "$work/kalorium" "$work/minimal" "$work/large_file"
    measure kalorium "$work/shipped" "$kalorium"
    measure minimal "$work/empty" "$minimal"
    measure large_file "$work/large" "$kalorium"
done
for start in $(seq 1 "$huge_starts"); do
    measure huge_file "$work/huge" "$kalorium"
done

# median NAME COLUMN
median() {
    cut -d' ' -f"$2" "$work/$1" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# compare WHAT NAME BASE TIME_GOAL MEMORY_GOAL
compare() {
    local time base_time memory base_memory
    time=$(median "$2" 1)
    base_time=$(median "$3" 1)
    memory=$(median "$2" 2)
    base_memory=$(median "$3" 2)
    awk -v what="$1" -v t="$time" -v bt="$base_time" -v m="$memory" -v bm="$base_memory" \
        -v tg="$4" -v mg="$5" 'BEGIN {
            tr = t / bt; mr = m / bm
            printf "%-40s start-up %7.1f ms vs %7.1f ms: %.2fx   peak memory %6.1f MiB vs %6.1f MiB: %.2fx   %s\n",
                what, t, bt, tr, m / 1024, bm / 1024, mr,
                (tr <= tg && mr <= mg) ? "within goal" : "MISSES the goal of " tg "x / " mg "x"
        }'
}

# spread NAME COLUMN: the quartiles, to show how much the figures move.
spread() {
    cut -d' ' -f"$2" "$work/$1" | sort -n |
        awk '{ v[NR] = $1 } END { printf "%s to %s", v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}

echo "medians of $rounds rounds"
compare "Kalorium / minimal Qt window" kalorium minimal 1.15 1.20
echo "    quartiles: Kalorium $(spread kalorium 1) ms, minimal window $(spread minimal 1) ms"
compare "Kalorium with $large_count materials / shipped" large_file kalorium 1.25 1.25
file_kib=$(($(stat -c %s "$work/huge/materials.txt") / 1024))
awk -v t="$(median huge_file 1)" -v m="$(median huge_file 2)" -v f="$file_kib" \
    -v n="$huge_starts" 'BEGIN {
        printf "%-40s first window %7.1f ms   peak memory %6.1f MiB = %.2fx the file (%.1f MiB)   %s\n",
            "Kalorium with 1000000 materials (" n ")", t, m / 1024, m / f, f / 1024,
            (t <= 1500 && m / f <= 2.5) ? "within goal" : "MISSES the goal of 1.5 s / 2.5x"
    }'
