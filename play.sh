#!/usr/bin/env bash
# Installs what is missing, builds the game and its content (not the tests),
# and plays.
KORVANTA_BUILD_TARGETS="korvanta korvanta_content"
source "$(dirname "$0")/tools/setup.sh"
exec "${KORVANTA_BUILD_DIR:-build}/korvanta" "$@"
