#!/usr/bin/env bash
# Renders the PNG icons kept beside kalorium.svg; run it after changing the drawing.
# Qt reads PNG without any plugin, so the window icon and the hicolor theme both use these.
set -euo pipefail
cd "$(dirname "$0")"

for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" kalorium.svg \
        --output "hicolor/${size}x${size}/apps/kalorium.png"
done
