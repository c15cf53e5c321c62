#!/bin/sh
# Renders the program icon's PNG sizes from icons/brisvane.svg into the hicolor layout under icons/.
# Needs rsvg-convert (Debian package librsvg2-bin, the same renderer ImageMagick uses for SVG).
# The PNGs are committed; run this again after changing the SVG.
set -eu
cd "$(dirname "$0")/icons"
for size in 16 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio brisvane.svg \
        --output "hicolor/${size}x${size}/apps/brisvane.png"
done
