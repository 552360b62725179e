#!/usr/bin/env bash
# Plays a video through Lumora.dll in the stand-in host, installing and building what it needs first.
# Prints events as they happen and leaves pictures of the results in build/demo.
#
#   demo.sh                  a generated scene: a visitor comes and goes, then the camera is covered
#   demo.sh --video FILE     any video that ffmpeg reads, played in real time
#   demo.sh --seconds N      stop after N seconds
#   demo.sh --dialog NAME    open a settings dialog over the video: privacy, motion, scene, heatmap,
#                            ipcva, ipcsetting, textoverlay (without a display, leave a screenshot)
#   demo.sh --rtl            with a right-to-left system language, which mirrors the dialogs
set -euo pipefail
source "$(dirname "$0")/common.sh"

fail() {
    echo "demo.sh: $1" >&2
    exit 2
}

video=
dialog=
locale=()
host_options=()
while (($#)); do
    case $1 in
        --help | -h) usage; exit ;;
        --video) video=${2:-}; [[ $video ]] || fail "--video needs a file" ;;
        --seconds) [[ ${2:-} =~ ^[1-9][0-9]{0,6}$ ]] || fail "--seconds needs a positive number"
                   host_options+=("$1" "$2") ;;
        --dialog) dialog=${2:-}; [[ $dialog ]] || fail "--dialog needs a name" ;;
        --rtl) locale=(env LC_ALL=he_IL.UTF-8); shift; continue ;;
        *) fail "unknown option $1 (see --help)" ;;
    esac
    shift 2
done

# decode [OUTPUT OPTION...]: the video as the frames that the host reads.
decode() {
    ffmpeg -nostdin -v quiet -i "file:$video" -vf fps=10,scale=640:480 -pix_fmt yuyv422 "$@" -f rawvideo -
}

pictures=$root/build/demo
hold_lock "$pictures.lock" "$pictures"

if [[ $video ]]; then
    install_packages ffmpeg
    [[ $(decode -frames:v 1 | wc -c) -gt 0 ]] || fail "cannot read a video from $video"
fi

install_packages imagemagick
"$root/scripts/win32.sh" setup
build win32 LumoraHost

rm -rf "$pictures"
mkdir -p "$pictures"

export LUMORA_PREFIX=demo
mode=run
if [[ $dialog && ${DISPLAY:-} ]]; then
    # Its own prefix: the one for the hidden display is set up to do without a window manager.
    mode=serve LUMORA_PREFIX=desktop
    host_options+=(--dialog "$dialog")
elif [[ $dialog ]]; then
    host_options=(--dialog "$dialog" --screenshot --seconds 6 "${host_options[@]}")
fi

host=("${locale[@]}" "$root/build/toolchain/wine" "$root/build/win32/bin/LumoraHost.exe" --out "Z:$pictures"
      "${host_options[@]}")
echo "Playing ${video:-the generated scene} through Lumora.dll in the stand-in host"
if [[ $video ]]; then
    "$root/scripts/win32.sh" "$mode" "${host[@]}" --stdin < <(decode)
else
    "$root/scripts/win32.sh" "$mode" "${host[@]}"
fi
[[ $mode == run ]] || exit 0

mogrify -alpha off -format png "$pictures"/*.bmp
rm "$pictures"/*.bmp
echo "Pictures:"
printf '  %s\n' "$pictures"/*.png
