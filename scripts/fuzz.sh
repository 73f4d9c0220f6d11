#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UBSan) and runs each for a bounded
# time, given in seconds as the first argument (default 60), on a copy of its seed corpus in
# the build folder, so that the repository is never written. Fails on a crash, a sanitizer
# report, a timeout or running out of memory.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
fuzzers=(parse_number_fuzzer parse_materials_fuzzer solver_number_fuzzer)

cmake --preset fuzz
cmake --build --preset fuzz -j 4 --target "${fuzzers[@]}"

# UBSan only prints its findings and goes on unless told to stop.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for fuzzer in "${fuzzers[@]}"; do
    work="build-fuzz/fuzz-run/$fuzzer"
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/artifacts"
    cp fuzz/corpus/"$fuzzer"/* "$work/corpus/"
    echo "== $fuzzer for ${seconds} s"
    "build-fuzz/fuzz/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=8192 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus"
done
