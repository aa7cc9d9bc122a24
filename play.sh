#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and plays.
source "$(dirname "$0")/tools/setup.sh"
exec "${KORVANTA_BUILD_DIR:-build}/korvanta" "$@"
