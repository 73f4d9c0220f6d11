#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test and check.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

cmake --preset default
cmake --build --preset default
ctest --preset default -j "$(nproc)"

# Each libFuzzer target for a minute: no crash, sanitizer report or hang.
scripts/fuzz.sh 60
