#!/usr/bin/env bash
# Installs what is missing, builds Kalorium and starts it with the shipped materials.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run

cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKALORIUM_TESTS=OFF -DKALORIUM_BENCH=OFF
cmake --build build-run --target kalorium
# The program reads materials.txt from its working directory: the repository root.
exec build-run/app/kalorium
