# Sourced by play.sh and test.sh: installs missing Debian packages, then
# configures and builds the game and its content into build/.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"

# Installs the packages listed in the file (tools/packages.txt by default).
install_missing_packages() {
    local list="${1:-tools/packages.txt}"
    local missing=()
    while read -r p; do
        p="${p%%#*}"; p="${p// /}"
        [ -z "$p" ] && continue
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done < "$list"
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Missing Debian packages: ${missing[*]}"
        echo "Install them with: sudo apt-get install ${missing[*]}"
        exit 1
    fi
}

# Configures the build folder when it is new or when KORVANTA_CMAKE_ARGS
# changed since, then builds the given targets (all of them by default) with
# KORVANTA_JOBS compiles at once (the number of cores by default).
build_game() {
    local dir="${KORVANTA_BUILD_DIR:-build}"
    local args="${KORVANTA_CMAKE_ARGS:-}"
    if [ "${KORVANTA_WERROR:-0}" = 1 ]; then
        args="$args -DCMAKE_COMPILE_WARNING_AS_ERROR=ON"
    fi
    if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$dir/.korvanta-cmake-args" 2>/dev/null)" != "$args" ]; then
        # The folders another build lends are forgotten unless named again
        # (a cached setting outlives the arguments that made it).
        # shellcheck disable=SC2086
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -UKORVANTA_CONTENT_FROM -UKORVANTA_TESTS_FROM $args
        printf '%s' "$args" > "$dir/.korvanta-cmake-args"
    fi
    cmake --build "$dir" -j "${KORVANTA_JOBS:-$(nproc)}" ${KORVANTA_BUILD_TARGETS:+--target $KORVANTA_BUILD_TARGETS}
}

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

# Prints the cached game folder for the build folder, if there is one to use.
content_cache_lookup() {
    local dir="$1" key="$2"
    [ "${KORVANTA_CONTENT_CACHE:-1}" = 0 ] && return 0
    # A folder of the build's own is kept up to date by the build.
    [ -f "$dir/game/SAVE/VERSION.INF" ] && return 0
    local entry="$content_cache_dir/$key"
    if [ -f "$entry/game/SAVE/VERSION.INF" ]; then
        touch "$entry"
        echo "$entry/game"
    fi
}

# Stores the build folder's generated game folder under the key, whole or
# not at all (copied under a temporary name, then renamed), and keeps only the
# few entries used last.
content_cache_store() {
    local dir="$1" key="$2"
    [ "${KORVANTA_CONTENT_CACHE:-1}" = 0 ] && return 0
    [ -f "$dir/game/SAVE/VERSION.INF" ] || return 0
    local entry="$content_cache_dir/$key"
    [ -d "$entry" ] && return 0
    mkdir -p "$content_cache_dir"
    local tmp
    tmp="$(mktemp -d "$content_cache_dir/.new-XXXXXX")"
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

# The plain build of ./test.sh: its game folder from the cache when there is
# an entry for these sources, else generated and stored. Sets
# korvanta_content_dir to the game folder the build uses.
build_game_with_content_cache() {
    local dir="${KORVANTA_BUILD_DIR:-build}"
    local key="" cached=""
    if [ "${KORVANTA_CONTENT_CACHE:-1}" != 0 ]; then
        key="$(content_cache_key "$dir" "${KORVANTA_CMAKE_ARGS:-}")"
        cached="$(content_cache_lookup "$dir" "$key")"
    fi
    if [ -n "$cached" ]; then
        echo "Game folder from the content cache: $cached"
        KORVANTA_CMAKE_ARGS="${KORVANTA_CMAKE_ARGS:-} -DKORVANTA_CONTENT_FROM=$cached" build_game
        korvanta_content_dir="$cached"
    else
        build_game
        korvanta_content_dir="$(cd "$dir" && pwd)/game"
        [ -n "$key" ] && content_cache_store "$dir" "$key"
    fi
    return 0
}

install_missing_packages
# A compiler cache keeps a rebuild after a small change short; the tests' paths
# come from a generated header, so clones at other paths share the cache.
if command -v ccache >/dev/null 2>&1; then
    export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
    export CMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-ccache}"
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$top}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
    # The test program's precompiled header is cached only with these (no
    # source here uses the time macros).
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
fi
if [ "${korvanta_use_content_cache:-0}" = 1 ]; then
    build_game_with_content_cache
else
    build_game
fi
