#!/usr/bin/env bash
# Redraws the bell of the video-change demonstration. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

# bell NAME COLOUR [MORE DRAWING]
bell() {
    convert -size 128x128 xc:none -draw "fill $2 circle 64,18 64,11 circle 64,104 64,116
        path 'M 22,98 C 40,80 28,20 64,20 C 100,20 88,80 106,98 Z' ${3:-}" -resize 32x32 "$1.ico"
}

bell alarm_unlit '#9ca3af'
bell alarm_lit '#dc2626' "fill none stroke #dc2626 stroke-width 8 stroke-linecap round
    path 'M 10,56 C 10,38 16,24 28,14' path 'M 118,56 C 118,38 112,24 100,14'"
