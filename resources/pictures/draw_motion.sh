#!/usr/bin/env bash
# Redraws the motion dialog's indicator: a figure that stands or runs. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

# figure NAME DISC HEAD LIMBS: 32 x 32, from a drawing of 128 x 128.
figure() {
    convert -size 128x128 xc:none -draw "fill $2 circle 64,64 64,2 fill white circle $3
        fill none stroke white stroke-width 10 stroke-linecap round stroke-linejoin round $4" -resize 32x32 "$1.ico"
}

figure no_motion '#9ca3af' '64,28 64,39' \
    'line 64,48 64,76 polyline 46,72 52,50 76,50 82,72 polyline 55,106 60,76 68,76 73,106'
figure motion '#dc2626' '78,28 78,39' \
    'polyline 70,47 58,74 78,86 72,106 polyline 36,58 50,45 70,48 82,63 98,62 polyline 58,74 48,91 28,92'
