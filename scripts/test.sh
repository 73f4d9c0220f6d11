#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test and check.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

cmake --preset default
cmake --build --preset default
ctest --preset default -j "$(nproc)"
