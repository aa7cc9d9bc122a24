#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and runs every
# test headless; then runs the suite once more built with AddressSanitizer,
# UndefinedBehaviorSanitizer and the debug checks (KORVANTA_SKIP_SANITIZE=1
# skips that pass).
source "$(dirname "$0")/tools/setup.sh"
build_dir="${KORVANTA_BUILD_DIR:-build}"
# One test more than there are cores: a few tests spend part of their time
# waiting (on a game program they run, on a virtual X display), and the
# spare one keeps every core busy meanwhile.
jobs=$(( $(nproc) + 1 ))
run_plain_tests() {
    ctest --test-dir "$build_dir" -j "$jobs" --output-on-failure --timeout 600
}

if [ "${KORVANTA_SKIP_SANITIZE:-0}" = 1 ]; then
    run_plain_tests
    exit
fi

# The plain pass runs beside the sanitizer build and its pass: on its own it
# leaves cores idle while windowed tests wait on their X server and while its
# longest test (the whole program in one process) finishes alone. Its report
# follows the sanitizer pass's.
plain_log="$build_dir/plain-tests.log"
# A stop (Ctrl-C) ends both passes: background jobs would ignore it.
trap 'trap - INT TERM; kill 0' INT TERM
run_plain_tests > "$plain_log" 2>&1 &
plain_pid=$!
echo "The plain build's tests run in the background; their report follows at the end ($plain_log)."
# The sanitizer pass reads the game folder the plain build generated from
# the same sources instead of generating it again. It runs as a job of its
# own so that a failed step ends it (a tested subshell would go on).
(
    KORVANTA_BUILD_DIR="$build_dir-sanitize" \
    KORVANTA_CMAKE_ARGS="-DKORVANTA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DKORVANTA_CONTENT_FROM=$(cd "$build_dir" && pwd)/game" \
        build_game
    ctest --test-dir "$build_dir-sanitize" -j "$jobs" --output-on-failure --timeout 600
) &
sanitize_pid=$!
sanitize_status=0
wait "$sanitize_pid" || sanitize_status=$?
plain_status=0
wait "$plain_pid" || plain_status=$?
echo
echo "=== The plain build's tests ==="
cat "$plain_log"
[ "$plain_status" = 0 ] || echo "The plain build's tests FAILED (see above)."
[ "$sanitize_status" = 0 ] || echo "The sanitizer build or its tests FAILED (see above)."
[ "$plain_status" = 0 ] && [ "$sanitize_status" = 0 ]
