# Sourced by the other scripts.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The comment at the top of the calling script.
usage() {
    sed -n '2,/^set/s/^# \?//p' "$0"
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages NAME...: installs the Debian packages that are missing.
install_packages() {
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$@" 2>&1 | sort -u) == installed ]] && return
    echo "Installing $*"
    [[ $* != *:i386* ]] || as_root dpkg --add-architecture i386
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "$@" >/dev/null
}

# build PRESET [TARGET...]
build() {
    install_packages g++ cmake ninja-build googletest
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
    ninja -C "$root/build/$1" --quiet "${@:2}"
}

build_fuzzers() {
    install_packages clang libclang-rt-14-dev
    build fuzz
}
