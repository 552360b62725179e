#!/usr/bin/env bash
# Runs a command while lighttpd plays a REST camera on a free loopback port, behind digest authentication.
#
#   camera.sh CMD...
#
# CMD finds the server at $LUMORA_CAMERA_ADDRESS. A GET of the motion areas gives the file
# $LUMORA_CAMERA_DOCUMENT, and a PUT replaces it.
set -euo pipefail
source "$(dirname "$0")/common.sh"

(($#)) || { usage >&2; exit 2; }

# Unpacked and not installed: installing would start a web server on the machine, now and at every boot.
install_packages libcrypt1 libnettle8 libpcre2-8-0 libsqlite3-0 libuuid1 libxml2 libxxhash0
server=$toolchain/lighttpd
if [[ ! -d $server ]]; then
    mkdir -p "$server.part"
    side_apt deb bookworm download lighttpd lighttpd-mod-webdav
    for package in "$toolchain"/lighttpd*.deb; do dpkg-deb --extract "$package" "$server.part"; done
    mv "$server.part" "$server"
fi

folder=$(mktemp -d)
trap '[[ ! -s $folder/pid ]] || kill "$(<"$folder/pid")"; rm -rf "$folder"' EXIT

export LUMORA_CAMERA_DOCUMENT=$folder/root/LAPI/V1.0/Channels/0/Alarm/MotionDetection/Areas/Rectangle
mkdir -p "$(dirname "$LUMORA_CAMERA_DOCUMENT")"
echo "admin:open sesame" >"$folder/users"

# start PORT: returns once the server listens, and fails if the port is taken.
start() {
    cat >"$folder/config" <<EOF
server.modules = ("mod_auth", "mod_authn_file", "mod_webdav")
server.bind = "127.0.0.1"
server.port = $1
server.document-root = "$folder/root"
server.upload-dirs = ("$folder")
server.pid-file = "$folder/pid"
server.errorlog = "$folder/log"
server.stat-cache-engine = "disable"
webdav.activate = "enable"
auth.backend = "plain"
auth.backend.plain.userfile = "$folder/users"
# Two challenges on two lines, SHA-256 before MD5 as RFC 7616 asks. The realm is written into them and hashed
# as it stands here, backslash and all.
auth.require = ("/" => ("method" => "digest", "realm" => "cam\era", "require" => "valid-user",
                        "algorithm" => "SHA-256|MD5"))
EOF
    "$server/usr/sbin/lighttpd" -m "$server/usr/lib/lighttpd" -f "$folder/config" &>"$folder/output"
}

for _ in {1..20}; do
    port=$((20000 + RANDOM % 10000))
    if start $port; then
        LUMORA_CAMERA_ADDRESS=127.0.0.1:$port "$@"
        exit
    fi
done
cat "$folder/output" >&2
exit 1
