#!/usr/bin/env bash
# Checks that every source includes only headers of its own folder and of
# the folders below it:
#   platform, kit3d < engine < world < screens < race, view3d, development,
#   office, stats, editors < game.
# Siblings of one level never include each other. The world model draws
# nothing: its files include no header of the engine's screen elements, frame
# cycle or video (the world's screens are screens/). Folders outside the game
# (tools, tests, fuzz, content) may include anything.
#   check_layers.sh ROOT
# Prints one line per wrong include, naming the file, and fails. One awk
# program reads every source (each process started costs more than the
# check).
set -euo pipefail
export LC_ALL=C
if [ $# -ne 1 ] || [ -z "$1" ]; then echo "usage: check_layers.sh ROOT" >&2; exit 2; fi
root=$1
folders="platform kit3d engine world screens race view3d development office stats editors game"
# Every source of the folders, folder by folder, each folder's in byte order.
shopt -s globstar nullglob dotglob extglob
sources=()
for folder in $folders; do
    [ -d "$root/$folder" ] || continue
    for source in "$root/$folder"/**/*.@(h|cpp); do
        if [ -f "$source" ]; then sources+=("$source"); fi
    done
done
awk -v root="$root" '
    BEGIN {
        rank["platform"] = 0; rank["kit3d"] = 0; rank["engine"] = 1; rank["world"] = 2; rank["screens"] = 3
        rank["race"] = 4; rank["view3d"] = 4; rank["development"] = 4; rank["office"] = 4; rank["stats"] = 4
        rank["editors"] = 4; rank["game"] = 5
    }
    FNR == 1 { shown = substr(FILENAME, length(root) + 2); folder = shown; sub(/\/.*/, "", folder) }
    /^[ \t]*#[ \t]*include[ \t]+"[a-z0-9_]+\// {
        if (folder == "world" && $0 ~ /"engine\/(element|frame|video)[a-z_]*\.h"/) {
            print shown ": includes a screen header of engine/, which the world model does not use"
            ++wrong
            next
        }
        target = $0; sub(/^[ \t]*#[ \t]*include[ \t]+"/, "", target); sub(/\/.*/, "", target)
        if (target == folder || !(target in rank)) next
        if (rank[target] >= rank[folder]) {
            print shown ": includes a header of " target "/, which is not below " folder "/"
            ++wrong
        }
    }
    END {
        if (wrong > 0) { print wrong " include(s) against the layers"; exit 1 }
        print "layers: every include points below its folder"
    }' "${sources[@]}" < /dev/null
