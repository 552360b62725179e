#!/usr/bin/env bash
# Times the portable code natively, side by side with OpenCV, and prints medians and ratios.
#
#   bench.sh [NAME]           every benchmark, or the one named
#   bench.sh --check [NAME]   the same, failing if a ratio or a memory limit is missed
set -euo pipefail
source "$(dirname "$0")/common.sh"

if [[ ${1:-} == --help ]]; then
    usage
    exit
fi

install_packages ffmpeg opencv-doc libopencv-core-dev libopencv-imgproc-dev libopencv-video-dev
"$root/scripts/win32.sh" setup
build bench

frames=$root/build/bench/vtest.yuy2
if [[ ! -f $frames ]]; then
    ffmpeg -nostdin -v error -y -i /usr/share/doc/opencv-doc/examples/data/vtest.avi \
           -vf scale=320:240 -pix_fmt yuyv422 -f rawvideo "$frames.part"
    mv "$frames.part" "$frames"
fi
"$root/build/bench/bin/lumora_bench" "$@" <"$frames"
