#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test and check.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

# The code follows the root .clang-format.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

cmake --preset default
cmake --build --preset default
ctest --preset default -j "$(nproc)"

# A packager's build: Release at -O3, where g++ finds more to warn about, warnings as errors;
# the tests run again on the code as -O3 made it. About 30 s on 15 cores.
cmake --preset release
cmake --build --preset release
ctest --preset release -j "$(nproc)"

# Each libFuzzer target for a minute: no crash, sanitizer report or hang.
scripts/fuzz.sh 60

# The same tests once more with AddressSanitizer and UBSan (LeakSanitizer included): a bad
# read, undefined behaviour or a leak fails the test that caused it.
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)"
scripts/check-package.sh build
