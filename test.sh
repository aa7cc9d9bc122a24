#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and runs every
# test headless.
source "$(dirname "$0")/tools/setup.sh"
ctest --test-dir "${KORVANTA_BUILD_DIR:-build}" -j "$(nproc)" --output-on-failure --timeout 600
