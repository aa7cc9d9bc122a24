#!/usr/bin/env bash
# content_cache_check.sh SOURCE-DIR SCRATCH-DIR: the cache of generated game
# folders (tools/content_cache.sh) in a scratch clone: what changes an
# entry's key and what does not, a stored entry found again whole, a build
# folder with a game folder of its own never served, the switch that turns
# the cache off, and the pruning to the entries used last.
set -uo pipefail
src="$1" scratch="$2"
rm -rf "$scratch"
mkdir -p "$scratch/clone/tools" "$scratch/clone/content" "$scratch/clone/tests" "$scratch/clone/docs"
cp "$src/tools/packages.txt" "$scratch/clone/tools/"
echo "team 1" > "$scratch/clone/content/teams.tsv"
echo "TEST(A, B) {}" > "$scratch/clone/tests/a_test.cpp"
echo "how to play" > "$scratch/clone/README.md"
echo "a page" > "$scratch/clone/docs/page.txt"
export KORVANTA_CONTENT_CACHE_DIR="$scratch/cache"
unset KORVANTA_CONTENT_CACHE KORVANTA_WERROR
# shellcheck source=../tools/content_cache.sh
source "$src/tools/content_cache.sh"
cd "$scratch/clone" || exit 1

failures=0
check() {   # check WHAT CONDITION...
    local what="$1"; shift
    if ! "$@"; then
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}
same() { [ "$1" = "$2" ]; }
differ() { [ "$1" != "$2" ]; }

# The key: changed by the content, the build's arguments, warnings as
# errors and a build folder's own files only when they are sources; not by
# the tests, the documents or the build folders.
base=$(content_cache_key build "")
check "a key is a hash" [ ${#base} -eq 32 ]
echo "TEST(A, C) {}" > tests/a_test.cpp
echo "how to win" > README.md
echo "another page" > docs/page.txt
mkdir -p build/game build-sanitize && echo x > build/game/FILE && echo y > build-sanitize/FILE
check "tests, documents and build folders leave the key" same "$base" "$(content_cache_key build "")"
echo "team 2" > content/teams.tsv
changed=$(content_cache_key build "")
check "a content source changes the key" differ "$base" "$changed"
mkdir -p tools/newgen && echo "int main() {}" > tools/newgen/main.cpp
check "a new generator source changes the key" differ "$changed" "$(content_cache_key build "")"
changed=$(content_cache_key build "")
check "the build's arguments change the key" differ "$changed" "$(content_cache_key build "-DCMAKE_BUILD_TYPE=Debug")"
check "warnings as errors change the key" differ "$changed" "$(KORVANTA_WERROR=1 content_cache_key build "")"
rm -rf build build-sanitize

# A build folder that generated stores its folder and what lies beside it;
# a fresh build folder finds it.
mkdir -p built/game/SAVE built/rendered-art
echo 1 > built/game/SAVE/VERSION.INF
echo "QX" > built/game/QX_E.RSC
echo "labels" > built/picture-labels.txt
echo "png" > built/rendered-art/hub.png
content_cache_store built k1
check "nothing half-stored is left" [ -z "$(find cache -maxdepth 1 -name '.new-*' 2>/dev/null)" ]
check "the entry holds the game folder" cmp -s built/game/QX_E.RSC "$KORVANTA_CONTENT_CACHE_DIR/k1/game/QX_E.RSC"
check "the entry holds the picture labels" cmp -s built/picture-labels.txt "$KORVANTA_CONTENT_CACHE_DIR/k1/picture-labels.txt"
check "the entry holds the rendered art" cmp -s built/rendered-art/hub.png "$KORVANTA_CONTENT_CACHE_DIR/k1/rendered-art/hub.png"
mkdir -p fresh
served=$(content_cache_lookup fresh k1)
check "a fresh build folder is served the entry as its own" same "$served" "$PWD/fresh/cached-content/k1/game"
check "the served folder holds the entry" cmp -s "$served/QX_E.RSC" "$KORVANTA_CONTENT_CACHE_DIR/k1/game/QX_E.RSC"
check "the served folder has the picture labels beside it" [ -f "$served/../picture-labels.txt" ]
mv "$KORVANTA_CONTENT_CACHE_DIR/k1" "$KORVANTA_CONTENT_CACHE_DIR/k1-aside"
check "the served folder outlives its entry" same "$(content_cache_lookup fresh k1)" "$served"
check "a folder served before is still whole" cmp -s "$served/QX_E.RSC" built/game/QX_E.RSC
mv "$KORVANTA_CONTENT_CACHE_DIR/k1-aside" "$KORVANTA_CONTENT_CACHE_DIR/k1"
check "another key finds nothing" same "$(content_cache_lookup fresh k2)" ""
check "a build folder with its own game folder is not served" same "$(content_cache_lookup built k1)" ""
check "the switch turns lookups off" same "$(KORVANTA_CONTENT_CACHE=0 content_cache_lookup fresh k1)" ""
KORVANTA_CONTENT_CACHE=0 content_cache_store built k3
check "the switch turns stores off" [ ! -e "$KORVANTA_CONTENT_CACHE_DIR/k3" ]

# An entry is never overwritten: a second store of its key leaves it as it was.
echo "QX changed" > built/game/QX_E.RSC
content_cache_store built k1
check "a stored entry is kept as stored" same "$(cat "$KORVANTA_CONTENT_CACHE_DIR/k1/game/QX_E.RSC")" "QX"
# A build folder without a generated game folder stores nothing.
content_cache_store fresh k4
check "a build folder without a game folder stores nothing" [ ! -e "$KORVANTA_CONTENT_CACHE_DIR/k4" ]

# Pruning keeps the entries used last: k1, used again, outlives the ones
# stored after it.
content_cache_store built k5
content_cache_store built k6
content_cache_store built k7
now=$(date +%s)
for aged in k1:40 k5:30 k6:20 k7:10; do
    touch -d "@$((now - ${aged#*:}))" "$KORVANTA_CONTENT_CACHE_DIR/${aged%%:*}"
done
content_cache_lookup fresh k1 > /dev/null
content_cache_store built k8
content_cache_store built k9
kept=$(cd "$KORVANTA_CONTENT_CACHE_DIR" && ls -1d -- */ | tr -d / | sort | tr '\n' ' ')
check "four entries are kept, the one used again among them (kept: $kept)" same "$kept" "k1 k7 k8 k9 "

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the content cache failed"
    exit 1
fi
echo "content cache: every check passed"
