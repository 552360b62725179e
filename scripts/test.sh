#!/usr/bin/env bash
# Builds and tests Lumora, installing what it needs first.
#
#   test.sh                  everything
#   test.sh STAGE [FILTER]   one stage, and of native, threads or wine only the tests that match a
#                            GoogleTest filter
#
# Stages: format   clang-format
#         native   portable code under AddressSanitizer and UndefinedBehaviorSanitizer
#         threads  portable code with threads under ThreadSanitizer
#         fuzzers  builds them, which is all; scripts/fuzz.sh runs them
#         wine     the real Lumora.dll under Wine, with lighttpd on loopback as a camera
#         demo     the stand-in host on its generated scene
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$root"

ctest=(ctest --output-on-failure --no-tests=error)

stage_format() {
    install_packages clang-format
    find include src resources host tests bench docs -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run --Werror
}

stage_native() {
    build native
    "${ctest[@]}" --test-dir build/native
}

stage_threads() {
    build threads
    # ThreadSanitizer cannot lay out its memory under the address randomisation of newer kernels.
    GTEST_FILTER=${GTEST_FILTER:-*Threads*} setarch -R "${ctest[@]}" --test-dir build/threads
}

stage_fuzzers() {
    build_fuzzers
}

stage_wine() {
    build win32
    scripts/camera.sh scripts/win32.sh run "${ctest[@]}" --test-dir build/win32
}

# refuses CMD...: CMD says that another is using what it needs, and exits at once with 2.
refuses() {
    local said status=0
    said=$("$@" 2>&1) || status=$?
    [[ $status == 2 && $said == *" is using "* ]] && return
    echo "While the demo played, '$*' did not refuse to start: $said" >&2
    return 1
}

stage_demo() {
    local log=build/demo.log event line
    timeout 600 scripts/demo.sh | tee "$log" | {
        while IFS= read -r line && echo "$line" && [[ $line != *progress* ]]; do :; done
        # While it plays, a second server for its prefix and a second demo must leave it alone.
        if [[ $line == *progress* ]]; then
            refuses env LUMORA_PREFIX=demo scripts/win32.sh run true
            refuses scripts/demo.sh
        fi
        cat
    }
    for event in 'motion  *begins' 'video change  *ALARM' 'motion.png' 'heat.*png' 'live.*png' 'recorded.*png'; do
        grep -q "$event" "$log" || { echo "The demo did not report '$event'." >&2; return 1; }
    done
}

fail() {
    echo "test.sh: $1" >&2
    usage >&2
    exit 2
}

if (($# == 0)); then
    stages=(format native threads fuzzers wine demo)
elif [[ $1 == @(--help|-h) ]]; then
    usage
    exit
elif declare -F "stage_$1" >/dev/null; then
    stages=("$1")
else
    fail "no stage '$1'"
fi

if (($# > 2)); then
    fail "more than a stage and a filter"
elif (($# == 2)); then
    [[ $1 == @(native|threads|wine) ]] || fail "the stage $1 runs no GoogleTest, so it takes no filter"
    export GTEST_FILTER=$2
    ctest+=(--verbose --label-regex gtest)
fi

# filtered STAGE: runs it, and fails if the filter left it no test to run.
filtered() {
    local log=build/test.log
    "stage_$1" | tee "$log"
    grep -oE 'Running [0-9]+ tests? from' "$log" | awk '{ n += $2 } END { exit n == 0 }' ||
        { echo "test.sh: no test of the stage $1 matches the filter '$GTEST_FILTER'" >&2; return 1; }
}

passed=()
stage="the set-up"
trap 'if (($? == 0)); then echo "== every stage passed: ${passed[*]}"
      else echo "== $stage failed${passed[*]:+, after ${passed[*]} passed}"; fi' EXIT

scripts/win32.sh setup
for stage in "${stages[@]}"; do
    echo "== $stage"
    if (($# == 2)); then filtered "$stage"; else "stage_$stage"; fi
    passed+=("$stage")
done
