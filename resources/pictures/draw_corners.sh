#!/usr/bin/env bash
# Redraws the text-overlay dialog's pictures: a screen with a text in one corner. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

# corner NAME X Y: the text's plate starts at X, Y.
corner() {
    convert -size 448x328 xc:'#303840' -draw "
        fill #c9dcec rectangle 8,8 439,319
        fill #a9c3b0 polygon 8,319 8,215 130,140 230,205 310,165 439,235 439,319
        translate $2,$3 fill #1c66c4 roundrectangle 0,0 176,80 10,10
        fill none stroke white stroke-width 8 stroke-linejoin round
        polyline 20,64 38,16 56,64 line 26,50 50,50
        path 'M 74,18 L 74,62 L 88,62 C 106,62 106,39 88,39 L 76,39 L 86,39 C 102,39 102,18 86,18 Z'
        path 'M 154,24 C 112,2 112,78 154,56'" \
        -resize 25% -alpha off +dither -colors 16 -compress none "bmp3:corner_$1.bmp"
}

corner top_left 24 24
corner bottom_left 24 224
corner top_right 248 24
corner bottom_right 248 224
