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

build_game() {
    local dir="${KORVANTA_BUILD_DIR:-build}"
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KORVANTA_CMAKE_ARGS:-}
    fi
    cmake --build "$dir" -j "$(nproc)"
}

install_missing_packages
build_game
