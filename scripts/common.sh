# Sourced by the other scripts.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
toolchain=$root/build/toolchain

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

# side_apt TYPE SUITE ARGS...: apt-get against one suite of the machine's own Debian mirror,
# leaving the machine's sources alone. Downloads land in $toolchain.
side_apt() {
    local dir=$toolchain/apt/$2 mirror
    [[ -n $(apt-get indextargets) ]] || as_root apt-get update -qq
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Codename: bookworm' | sort -u | tail -1)
    mkdir -p "$dir"/{lists/partial,cache,parts}
    echo "$1 [arch=amd64] $mirror $2 main" >"$dir/sources.list"
    local options=(-qq -o "Dir::Etc::SourceList=$dir/sources.list" -o "Dir::Etc::SourceParts=$dir/parts"
                   -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache" -o APT::Sandbox::User=root)
    apt-get "${options[@]}" update
    (cd "$toolchain" && apt-get "${options[@]}" "${@:3}")
}

# build PRESET [TARGET...]
build() {
    install_packages g++ cmake ninja-build googletest
    if [[ ! -f $root/build/$1/build.ninja ]]; then
        echo "Building ${*:2}${2:+ in }build/$1 for the first time, which can take minutes"
        cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
    fi
    ninja -C "$root/build/$1" --quiet "${@:2}"
}

# hold_lock FILE WHAT: keeps FILE locked until this process and the ones it starts have ended. If another
# holds it, says that it is using WHAT and exits.
hold_lock() {
    mkdir -p "$(dirname "$1")"
    exec {lock}>>"$1"
    if ! flock -n "$lock"; then
        echo "$(basename "$0"): process $(<"$1") is using $2; try again when it has ended" >&2
        exit 2
    fi
    echo $$ >"$1"
}

build_fuzzers() {
    install_packages clang libclang-rt-14-dev
    build fuzz
}
