#!/usr/bin/env bash
# Start-up benchmark: the time from process start until the main window is mapped, and the
# peak memory, of Kalorium against a minimal Qt Widgets window, and of Kalorium with a
# 10,000-material file against Kalorium with the shipped materials.txt. The three run in turn
# within each round, under one Xvfb server, so that all of them see the same machine load.
#   bench/startup.sh [BUILD_DIR] [ROUNDS]     (defaults: build, 20)
# Goal: both ratios within 1.25 on both figures.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
rounds=${2:-20}
large_count=10000
goal=1.25

if [ -z "${KALORIUM_STARTUP_UNDER_XVFB:-}" ]; then
    cmake --build "$build" --target kalorium kalorium_minimal_window \
        kalorium_startup_watcher kalorium_generate_materials
    export KALORIUM_STARTUP_UNDER_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$rounds"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/shipped" "$work/large" "$work/empty" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
cp materials.txt "$work/shipped/"
"$build/bench/startup/kalorium_generate_materials" "$large_count" >"$work/large/materials.txt"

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

# median NAME COLUMN
median() {
    cut -d' ' -f"$2" "$work/$1" | sort -n |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# compare WHAT NAME BASE
compare() {
    local time base_time memory base_memory
    time=$(median "$2" 1)
    base_time=$(median "$3" 1)
    memory=$(median "$2" 2)
    base_memory=$(median "$3" 2)
    awk -v what="$1" -v t="$time" -v bt="$base_time" -v m="$memory" -v bm="$base_memory" \
        -v goal="$goal" 'BEGIN {
            tr = t / bt; mr = m / bm
            printf "%-40s start-up %7.1f ms vs %7.1f ms: %.2fx   peak memory %6.1f MiB vs %6.1f MiB: %.2fx   %s\n",
                what, t, bt, tr, m / 1024, bm / 1024, mr,
                (tr <= goal && mr <= goal) ? "within goal" : "MISSES the goal of " goal "x"
        }'
}

echo "medians of $rounds rounds"
compare "Kalorium / minimal Qt window" kalorium minimal
compare "Kalorium with $large_count materials / shipped" large_file kalorium
