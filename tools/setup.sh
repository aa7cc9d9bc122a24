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
            -UKORVANTA_CONTENT_FROM -UKORVANTA_TESTS_FROM -UKORVANTA_FUZZ_GAME_DIR $args
        printf '%s' "$args" > "$dir/.korvanta-cmake-args"
    fi
    cmake --build "$dir" -j "${KORVANTA_JOBS:-$(nproc)}" ${KORVANTA_BUILD_TARGETS:+--target $KORVANTA_BUILD_TARGETS}
}

# The cache of generated game folders (content_cache_key, _lookup, _store).
source "$top/tools/content_cache.sh"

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
    # The test files' precompiled header is looked up by the checksum the
    # build writes beside it (tests/CMakeLists.txt), not read whole for
    # every test batch.
    export CCACHE_PCH_EXTSUM="${CCACHE_PCH_EXTSUM:-1}"
fi
if [ "${korvanta_use_content_cache:-0}" = 1 ]; then
    build_game_with_content_cache
else
    build_game
fi
