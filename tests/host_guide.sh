#!/usr/bin/env bash
# Does what docs/host-guide.md tells a host's developer to do, with the guide's own commands, so that the guide
# stays true.
#
#   host_guide.sh BUILD WINE example   builds the example and runs it in a folder that holds only what the
#                                      guide puts beside it
#   host_guide.sh BUILD WINE crash     finds an export's file and line from its offset in the library
#
# BUILD is the build folder of the win32 preset, which the guide calls build/win32.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1 wine=$2
guide=$root/docs/host-guide.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# commands_after TEXT: the guide's indented block that follows the first line with TEXT.
commands_after() {
    awk -v text="$1" 'found && /^    / { print substr($0, 5); shown = 1; next }
                      shown { exit }
                      index($0, text) { found = 1 }' "$guide"
}

# The guide's commands run from the repository's root.
mkdir -p "$work/root/build"
ln -s "$root/include" "$root/docs" "$work/root/"
ln -s "$build" "$work/root/build/win32"

example() {
    (cd "$work/root" && bash -euo pipefail -c "$(commands_after 'with MinGW-w64')")
    mkdir "$work/host"
    mv "$work/root/example_host.exe" "$work/host/"
    # Lumora.dll, and the libraries and files that the host's table puts beside the executable.
    local beside file
    beside=$(awk -F '|' '/^## / { inside = $0 == "## What the host supplies" } inside { print $2 }' "$guide")
    for file in Lumora.dll $(grep -o '`[^`]*\.\(dll\|xml\)`' <<<"$beside" | tr -d '`'); do
        cp "$build/bin/$file" "$work/host/"
    done
    (cd "$work/host" && "$wine" example_host.exe)
}

crash() {
    local function=MotionDetectionOpen source=src/runtime/motion/motion_exports.cpp
    local debug=$build/bin/Lumora.debug base address line commands found
    base=0x$(i686-w64-mingw32-objdump -p "$debug" | awk '$1 == "ImageBase" { print $2 }')
    address=0x$(i686-w64-mingw32-nm "$debug" | awk -v name="_${function}@12" '$3 == name { print $1 }')
    line=$(grep -n "^int LUMORA_CALL $function(" "$root/$source" | cut -d: -f1)
    cp "$debug" "$work/"
    commands=$(commands_after 'OFFSET such as')
    found=$(cd "$work" && bash -euo pipefail -c "${commands//OFFSET/$((address - base))}")
    echo "$found"
    [[ $found == *"$source:$line"* ]] || { echo "expected $source:$line" >&2; return 1; }
}

"$3"
