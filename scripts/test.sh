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

# Each libFuzzer target for a minute: no crash, sanitizer report or hang.
scripts/fuzz.sh 60

# The same tests once more with AddressSanitizer and UBSan (LeakSanitizer included): a bad
# read, undefined behaviour or a leak fails the test that caused it.
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)"
scripts/check-package.sh build
