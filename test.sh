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
ctest --test-dir "$build_dir" -j "$jobs" --output-on-failure --timeout 600 --label-exclude in_one_process

if [ "${KORVANTA_SKIP_SANITIZE:-0}" != 1 ]; then
    # The sanitizer pass reads the game folder the plain build generated from
    # the same sources instead of generating it again, and links the test
    # files the plain build compiled with its own instrumented game code.
    KORVANTA_BUILD_DIR="$build_dir-sanitize" \
    KORVANTA_CMAKE_ARGS="-DKORVANTA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DKORVANTA_CONTENT_FROM=$korvanta_content_dir -DKORVANTA_TESTS_FROM=$(cd "$build_dir" && pwd)" \
        build_game
    ctest --test-dir "$build_dir-sanitize" -j "$jobs" --output-on-failure --timeout 600 --label-exclude in_one_process
fi
