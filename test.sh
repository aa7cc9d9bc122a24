#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and runs every
# test headless; then runs the suite once more built with AddressSanitizer,
# UndefinedBehaviorSanitizer and the debug checks (KORVANTA_SKIP_SANITIZE=1
# skips that pass).
# The plain build takes its game folder from the content cache when it can
# (see tools/setup.sh).
korvanta_use_content_cache=1
source "$(dirname "$0")/tools/setup.sh"
build_dir="${KORVANTA_BUILD_DIR:-build}"
# One test more than there are cores: a few tests spend part of their time
# waiting (on a game program they run, on a virtual X display), and the
# spare one keeps every core busy meanwhile.
# KORVANTA_JOBS sets the cores to use, as for the build.
jobs=$(( ${KORVANTA_JOBS:-$(nproc)} + 1 ))
# Each pass runs the test program's cases in a few runs of many suites
# (AllSuites.Share*), not suite by suite (those tests are labelled
# in_one_process).
# The plain pass followed by the sanitizer pass also leaves out the tests
# labelled sanitized_too: the cases the sanitizer pass runs again the same
# (every case of a suite that does not ask which build it runs in, and the
# fuzz targets' replays); see tests/CMakeLists.txt.
run_tests() {
    ctest --test-dir "$1" -j "$jobs" --output-on-failure --timeout 600 --label-exclude "${2:-in_one_process}"
}

if [ "${KORVANTA_SKIP_SANITIZE:-0}" = 1 ]; then
    run_tests "$build_dir"
    exit 0
fi

# The sanitizer pass reads the game folder the plain build generated from
# the same sources instead of generating it again, and links the test files
# the plain build compiled with its own instrumented game code. It is built
# while the plain pass runs, its output kept until that pass is over: the
# cores the plain pass leaves idle (a test waiting, the last tests of the
# pass) compile meanwhile.
sanitize_dir="$build_dir-sanitize"
sanitize_log="$(mktemp "${TMPDIR:-/tmp}/korvanta-sanitize-build.XXXXXX")"
# In a process group of its own, so that it can be stopped whole.
set -m
(
    KORVANTA_BUILD_DIR="$sanitize_dir" \
    KORVANTA_CMAKE_ARGS="-DKORVANTA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DKORVANTA_CONTENT_FROM=$korvanta_content_dir -DKORVANTA_TESTS_FROM=$(cd "$build_dir" && pwd)" \
        build_game
) > "$sanitize_log" 2>&1 &
sanitize_build=$!
set +m
# A plain pass that fails, or an interrupted script, stops that build too.
trap 'kill -- "-$sanitize_build" 2>/dev/null || true; rm -f "$sanitize_log"' EXIT

plain_status=0
run_tests "$build_dir" "in_one_process|sanitized_too" || plain_status=$?
sanitize_status=0
if [ "$plain_status" = 0 ]; then
    wait "$sanitize_build" || sanitize_status=$?
    echo "The sanitizer build, built while the plain pass ran:"
    cat "$sanitize_log"
fi
[ "$plain_status" = 0 ] || exit "$plain_status"
[ "$sanitize_status" = 0 ] || exit "$sanitize_status"
run_tests "$sanitize_dir"
