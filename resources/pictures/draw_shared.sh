#!/usr/bin/env bash
# Redraws the icons, cursors and bitmaps that the dialogs share. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

# icon NAME DRAWING: 16 x 16, from a drawing of 64 x 64.
icon() {
    convert -size 64x64 xc:none -draw "stroke-linecap round stroke-linejoin round $2" -resize 16x16 "$1.ico"
}

# cursor NAME X Y DRAWING: black with a white edge, and its hot spot at X, Y.
cursor() {
    convert -size 32x32 xc:none +antialias -draw "fill black $4" \
        \( +clone -channel A -morphology Dilate Square +channel -fill white -colorize 100 \) \
        +swap -composite -type TrueColorAlpha "ico:$1.cur"
    printf '\2' | dd of="$1.cur" bs=1 seek=2 conv=notrunc status=none
    printf "\\x$(printf %x "$2")\\0\\x$(printf %x "$3")\\0" | dd of="$1.cur" bs=1 seek=10 conv=notrunc status=none
}

# all NAME BACKGROUND INK
all() {
    convert -size 120x64 "xc:$2" -draw "fill none stroke $3 stroke-width 8 stroke-linejoin round
        polyline 14,52 30,12 46,52 line 20,40 40,40 polyline 60,10 60,48 80,48 polyline 92,10 92,48 112,48" \
        -resize 30x16 -alpha off -type TrueColor "bmp3:$1.bmp"
}

icon help "fill #1c66c4 circle 32,32 32,1 fill white circle 32,50 32,54.5
           fill none stroke white stroke-width 8 path 'M 21,23 C 21,9 43,9 43,23 C 43,31 32,30 32,38'"
icon region_add "stroke #15803d stroke-width 12 line 32,10 32,54 line 10,32 54,32"
icon region_cut "stroke #c2410c stroke-width 12 line 10,32 54,32"
icon region_clear "stroke #b91c1c stroke-width 11 line 13,13 51,51 line 51,13 13,51"
icon step_up "fill #303030 polygon 16,42 48,42 32,22"
icon step_down "fill #303030 polygon 16,22 48,22 32,42"

crosshair="line 10,1 10,19 line 1,10 19,10"
cursor mask_add 10 10 "$crosshair rectangle 18,22 27,23 rectangle 22,18 23,27"
cursor mask_cut 10 10 "$crosshair rectangle 18,22 27,23"
cursor help 1 1 "polygon 1,1 1,16 5,12 8,19 10,18 7,11 12,11 fill #1c66c4 rectangle 20,19 22,21
                 fill none stroke #1c66c4 stroke-width 2 path 'M 17,8 C 17,2 26,2 26,8 C 26,12 21,11 21,16'"

all all '#1c66c4' white
all all_pressed '#0f3d78' white
all all_greyed '#d0d0d0' '#808080'
