#!/usr/bin/env bash
# Times the portable code natively, side by side with OpenCV, and prints medians and ratios.
#
#   bench.sh [NAME]           every benchmark, or the one named
#   bench.sh --check [NAME]   the same, failing if a ratio or a memory limit is missed
#   bench.sh --load           the real DLL under Wine with everything open: its committed memory
set -euo pipefail
source "$(dirname "$0")/common.sh"

if [[ ${1:-} == --help ]]; then
    usage
    exit
fi

"$root/scripts/win32.sh" setup
if [[ ${1:-} == --load ]]; then
    build win32 library_tests
    exec "$root/scripts/win32.sh" run "$root/build/toolchain/wine" "$root/build/win32/bin/library_tests.exe" \
         --gtest_also_run_disabled_tests --gtest_filter='Load.DISABLED_*' --gtest_brief=1
fi

install_packages ffmpeg opencv-doc libopencv-core-dev libopencv-imgproc-dev libopencv-video-dev
build bench

frames=$root/build/bench/vtest.yuy2
if [[ ! -f $frames ]]; then
    ffmpeg -nostdin -v error -y -i /usr/share/doc/opencv-doc/examples/data/vtest.avi \
           -vf scale=320:240 -pix_fmt yuyv422 -f rawvideo "$frames.part"
    mv "$frames.part" "$frames"
fi
"$root/build/bench/bin/lumora_bench" "$@" <"$frames"
