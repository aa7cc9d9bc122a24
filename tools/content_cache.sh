# Sourced by tools/setup.sh (and its test): the cache of generated game
# folders outside the clone.
# The generated game folder of a fresh build folder can come from a cache
# outside the clone, so that a new clone of sources whose content was built
# before does not run the generators again. An entry is keyed by a hash of
# everything that can change what the generators write: every source but the
# tests' and the documents (the generators link much of the game's code), the
# compiler, CMake, the Debian packages of tools/packages.txt (fonts,
# rsvg-convert, libpng) and the build's arguments. It holds the game folder
# and what the tests read beside it. A build folder that generated its own
# folder keeps generating (ninja brings it up to date); one that generates
# stores the result in the cache. KORVANTA_CONTENT_CACHE=0 turns it off.
content_cache_dir="${KORVANTA_CONTENT_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/korvanta/content}"
content_cache_kept=4

# content_cache_key BUILD-DIR CMAKE-ARGS, run in the clone's top folder.
content_cache_key() {
    local dir="$1" args="$2"
    {
        echo "korvanta content 1"
        # With warnings as errors too: a hit leaves the generators' programs
        # uncompiled, so the build that stored the entry compiled them so.
        echo "$args werror=${KORVANTA_WERROR:-0}"
        "${CXX:-c++}" --version 2>&1 | head -1
        cmake --version | head -1
        local p packages=()
        while read -r p; do
            p="${p%%#*}"; p="${p// /}"
            [ -n "$p" ] && packages+=("$p")
        done < tools/packages.txt
        dpkg-query -W -f='${Package} ${Version}\n' "${packages[@]}" 2>/dev/null || true
        # Every file of the clone but the build folders, the tests and the
        # documents, by content.
        find . \( -path ./.git -o -path './build' -o -path './build-*' -o -path "./${dir#./}" \
                  -o -path ./tests -o -path ./docs \) -prune -o -type f ! -name '*.md' -print0 |
            LC_ALL=C sort -z | xargs -0 sha256sum
    } | sha256sum | cut -c1-32
}

# content_cache_lookup BUILD-DIR KEY prints the cached game folder for the
# build folder, if there is one to use. The build folder takes the entry
# as hard links of its own (BUILD-DIR/cached-content/KEY; a copy where the
# two lie on different file systems): the clones of one machine share the
# cache and prune it, and an entry pruned under a build that used it in
# place would take that build's game folder with it.
content_cache_lookup() {
    local dir="$1" key="$2"
    [ "${KORVANTA_CONTENT_CACHE:-1}" = 0 ] && return 0
    # A folder of the build's own is kept up to date by the build.
    [ -f "$dir/game/SAVE/VERSION.INF" ] && return 0
    local own="$dir/cached-content/$key" entry="$content_cache_dir/$key"
    # Used last, whichever copy the build reads.
    [ -d "$entry" ] && touch "$entry"
    if [ ! -f "$own/game/SAVE/VERSION.INF" ]; then
        [ -f "$entry/game/SAVE/VERSION.INF" ] || return 0
        rm -rf "$dir/cached-content"
        mkdir -p "$dir/cached-content"
        local tmp
        tmp="$(mktemp -d "$dir/cached-content/.new-XXXXXX")"
        # An entry pruned meanwhile serves nothing: the build generates.
        if ! cp -al "$entry/." "$tmp/" 2>/dev/null && ! { rm -rf "$tmp" && mkdir "$tmp" && cp -a "$entry/." "$tmp/"; } ||
            [ ! -f "$tmp/game/SAVE/VERSION.INF" ]; then
            rm -rf "$tmp"
            return 0
        fi
        mv -T "$tmp" "$own"
    fi
    echo "$(cd "$own" && pwd)/game"
}

# content_cache_store BUILD-DIR KEY stores the build folder's generated game
# folder under the key, whole or not at all (copied under a temporary name,
# then renamed), and keeps only the few entries used last.
content_cache_store() {
    local dir="$1" key="$2"
    [ "${KORVANTA_CONTENT_CACHE:-1}" = 0 ] && return 0
    [ -f "$dir/game/SAVE/VERSION.INF" ] || return 0
    local entry="$content_cache_dir/$key"
    [ -d "$entry" ] && return 0
    mkdir -p "$content_cache_dir"
    local tmp
    tmp="$(mktemp -d "$content_cache_dir/.new-XXXXXX")"
    chmod 755 "$tmp"
    local item
    for item in game picture-labels.txt rendered-art; do
        [ -e "$dir/$item" ] && cp -a "$dir/$item" "$tmp/"
    done
    if ! mv -T "$tmp" "$entry" 2>/dev/null; then
        rm -rf "$tmp"   # another build stored the same entry meanwhile
    fi
    local old
    find "$content_cache_dir" -mindepth 1 -maxdepth 1 -name '.new-*' -mmin +60 -exec rm -rf {} +
    ls -1dt "$content_cache_dir"/*/ 2>/dev/null | tail -n +$((content_cache_kept + 1)) | while read -r old; do
        rm -rf "$old"
    done
}
