#!/usr/bin/env bash
# Feeds arbitrary input to the readers of outside data and to the engines, under AddressSanitizer and
# UndefinedBehaviorSanitizer.
#
#   fuzz.sh [SECONDS [NAME...]]   each fuzzer of tests/fuzz, or those named, for SECONDS (180), three at a time
#
# Logs, findings and the inputs worth keeping go to build/fuzz/runs/NAME, where the next run goes on.
# To repeat a finding: build/fuzz/bin/fuzz_NAME FILE.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

seconds=${1:-180}
if [[ ! $seconds =~ ^[1-9][0-9]*$ ]]; then
    usage >&2
    exit 2
fi
names=("${@:2}")
((${#names[@]})) || mapfile -t names < <(basename -s .cpp tests/fuzz/*.cpp)

fuzz() {
    local run=build/fuzz/runs/$1
    mkdir -p "$run/corpus"
    if "build/fuzz/bin/fuzz_$1" -max_total_time="$seconds" -timeout=60 -len_control=0 -max_len=1024 \
        -dict=tests/fuzz/words.dict -artifact_prefix="$run/" "$run/corpus" &>"$run/log"; then
        echo "$1: $(tail -n 1 "$run/log")"
    else
        echo "$1: FAILED, see $run/log"
        return 1
    fi
}

scripts/win32.sh setup
build_fuzzers
export -f fuzz
export seconds UBSAN_OPTIONS=print_stacktrace=1
printf '%s\n' "${names[@]}" | xargs -P 3 -n 1 bash -c 'fuzz "$0"'
