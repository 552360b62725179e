#!/usr/bin/env bash
# Builds and runs 32-bit Windows programs on Debian 12.
#
#   win32.sh setup         install the cross compilers and Wine, fetch jsoncpp
#   win32.sh run CMD...    run CMD with a hidden display and a Wine server; inside, $WINE PROG.exe
#   win32.sh serve CMD...  the same on the caller's own display
#
# Everything but the Debian packages lands in build/toolchain. LUMORA_PREFIX names the Wine prefix there.
set -euo pipefail
source "$(dirname "$0")/common.sh"

export WINEPREFIX=$toolchain/prefixes/${LUMORA_PREFIX:-tests} WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d" WINE=$toolchain/wine
wineserver=/usr/lib/wine/wineserver64

# Debian has no jsoncpp binary for MinGW, so it is compiled from Debian's source package.
fetch_jsoncpp() {
    [[ -d $toolchain/jsoncpp ]] && return
    echo "Fetching the sources of jsoncpp"
    side_apt deb-src bookworm source --download-only libjsoncpp
    mkdir -p "$toolchain/jsoncpp.part"
    tar -xf "$toolchain"/libjsoncpp_*.orig.tar.gz -C "$toolchain/jsoncpp.part" --strip-components=1
    mv "$toolchain/jsoncpp.part" "$toolchain/jsoncpp"
}

# Some kernels run no 32-bit programs; there Wine runs under qemu-i386. It has to be the backported
# one: under 7.2 threaded programs crash. Wine starts every process through the "wine-preloader"
# beside its loader, so a private copy of the loader gets one that calls qemu.
make_launcher() {
    [[ -x $WINE ]] && return
    if /usr/lib/wine/wine --version &>/dev/null; then
        printf '#!/bin/sh\nexec /usr/lib/wine/wine "$@"\n' >"$WINE"
    else
        echo "Fetching qemu-i386, which runs Wine on this kernel"
        side_apt deb bookworm-backports download qemu-user/bookworm-backports
        dpkg-deb --fsys-tarfile "$toolchain"/qemu-user_*.deb | tar -x -C "$toolchain" ./usr/bin/qemu-i386
        local loader=$toolchain/usr/lib/wine
        mkdir -p "$loader" "$toolchain/usr/share"
        cp /usr/lib/wine/wine "$loader/"
        ln -sfn "$wineserver" "$loader/wineserver"
        ln -sfn /usr/lib/i386-linux-gnu "$toolchain/usr/lib/i386-linux-gnu"
        ln -sfn /usr/share/wine "$toolchain/usr/share/wine"
        printf '#!/bin/sh\nexec "%s" "$@"\n' "$toolchain/usr/bin/qemu-i386" >"$loader/wine-preloader"
        printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$loader/wine-preloader" "$loader/wine" >"$WINE"
        chmod +x "$loader/wine-preloader"
    fi
    chmod +x "$WINE"
}

# Wine may not find its own fonts, and has no Arial: without these, dialogs come out in a typewriter face
# and at another size than on Windows.
provide_fonts() {
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    [[ -e $fonts/tahoma.ttf ]] && return
    "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null
    ln -sf /usr/share/wine/fonts/*.ttf "$fonts/"
}

# One server for the whole command: starting it costs seconds each time. A second server for the same
# prefix would not start, and would end this one's on the way out.
serve() {
    hold_lock "$WINEPREFIX.lock" "the Wine prefix $WINEPREFIX"
    # On standard error, which the first call from run does not hide.
    [[ -d $WINEPREFIX ]] || echo "Making the Wine prefix $WINEPREFIX" >&2
    mkdir -p "$WINEPREFIX"
    trap '"$wineserver" -k; "$wineserver" -w' EXIT
    "$wineserver" -p
    "$WINE" wineboot &>/dev/null
    provide_fonts
    "$@"
}

# Xvfb has no window manager: Wine draws the captions itself and does not wait two seconds for one
# whenever a window closes.
run() {
    local hidden=(xvfb-run -a -s "-screen 0 1280x900x24" "$0" serve)
    if [[ ! -f $WINEPREFIX/unmanaged ]]; then
        "${hidden[@]}" "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
        touch "$WINEPREFIX/unmanaged"
    fi
    "${hidden[@]}" "$@"
}

case ${1:-} in
    setup)
        mkdir -p "$toolchain"
        install_packages g++-mingw-w64-i686-posix clang lld llvm wine wine32:i386 wine64 xvfb xauth \
                         fonts-wine fonts-liberation
        fetch_jsoncpp
        make_launcher
        ;;
    run | serve) "$@" ;;
    *) usage >&2; exit 2 ;;
esac
