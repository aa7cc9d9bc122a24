#!/usr/bin/env bash
# Checks the folder libraries' symbols against the layers
#   platform, kit3d < engine < world < screens < race, view3d, development,
#   office, stats, editors < game:
# a library may use what it defines itself, what a library of a folder below
# it defines, and what no folder library defines (the system's). A use of a
# symbol that only a library of its own level or above defines is a call
# upward that the includes did not show (a declaration written by hand).
#   check_symbols.sh FOLDER=LIBRARY.a ...
# Prints one line per wrong use, naming both folders and the symbol, and
# fails.
# One nm reads every library (read_symbols.sh) and one awk program does the
# check.
set -euo pipefail
here=${BASH_SOURCE[0]%/*}
[ "$here" != "${BASH_SOURCE[0]}" ] || here=.
# shellcheck source=SCRIPTDIR/read_symbols.sh
source "$here/read_symbols.sh"
[ $# -gt 0 ] || { echo "usage: check_symbols.sh FOLDER=LIBRARY.a ..." >&2; exit 2; }
pairs=""
libs=()
declare -A listed=()
for pair in "$@"; do
    folder=${pair%%=*}
    lib=${pair#*=}
    case "$folder" in
    platform | kit3d) r=0 ;;
    engine) r=1 ;;
    world) r=2 ;;
    screens) r=3 ;;
    race | view3d | development | office | stats | editors) r=4 ;;
    game) r=5 ;;
    *) echo "check_symbols: $folder is no folder of the layers" >&2; exit 2 ;;
    esac
    [ -f "$lib" ] || { echo "check_symbols: $lib is missing" >&2; exit 2; }
    pairs+="$folder $r $lib"$'\n'
    [ -n "${listed[$lib]+x}" ] || { listed[$lib]=1; libs+=("$lib"); }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# "LIBRARY:MEMBER:VALUE KIND NAME" for every global symbol; an undefined one
# has no value.
read_symbols "$tmp/symbols" -A -g "${libs[@]}"
PAIRS=$pairs awk '
    BEGIN {
        # The pairs: "folder rank library", in the order given.
        m = split(ENVIRON["PAIRS"], pair, "\n")
        for (pairs = 1; pairs < m; ++pairs) {
            split(pair[pairs], w, " "); folder[pairs] = w[1]; rank[pairs] = w[2]
            lib = substr(pair[pairs], length(w[1] w[2]) + 3)
            lib_pairs[lib] = lib_pairs[lib] " " pairs
        }
        lib = ""
    }
    $0 == "" { next }
    {
        # The library is the longest known path the line starts with (the
        # last one matched usually); "LIBRARY:" alone heads its lines.
        if (substr($0, 1, length(lib) + 1) != lib ":") {
            lib = ""
            for (l in lib_pairs)
                if (length(l) > length(lib) && substr($0, 1, length(l) + 1) == l ":") lib = l
        }
        if (index(substr($0, length(lib) + 2), ":") == 0) next
        kind = $(NF - 1); sym = $NF
        n = split(lib_pairs[lib], p, " ")
        if ($(NF - 2) ~ /:$/) {
            # Used: each library names a symbol once.
            if (kind != "U") next
            for (i = 1; i <= n; ++i)
                if (!((p[i] SUBSEP sym) in used)) { used[p[i] SUBSEP sym] = 1; use_pair[++uses] = p[i]; use_sym[uses] = sym }
            next
        }
        # Defined: weak and inline copies count as defined for their user,
        # but never make a use wrong.
        for (i = 1; i <= n; ++i) {
            f = folder[p[i]]; r = rank[p[i]]
            if (kind ~ /^[TDBRG]$/ && !((sym SUBSEP f) in strong)) { strong[sym SUBSEP f] = 1; owners[sym] = owners[sym] " " f ":" r }
            if (!(sym in lowest) || r < lowest[sym]) lowest[sym] = r
            here[sym SUBSEP f] = 1
        }
    }
    END {
        # "pair<TAB>symbol folder rank<TAB>message", sorted below as each
        # library its uses.
        for (u = 1; u <= uses; ++u) {
            sym = use_sym[u]; user = folder[use_pair[u]]; r = rank[use_pair[u]]
            if (!(sym in owners) || ((sym SUBSEP user) in here) || lowest[sym] < r) continue
            n = split(owners[sym], list, " ")
            for (i = 1; i <= n; ++i) {
                split(list[i], o, ":")
                if (o[1] != user && o[2] >= r) { print use_pair[u] "\t" sym " " user " " r "\t" user "/ uses " sym " of " o[1] "/"; break }
            }
        }
    }
' "$tmp/symbols" > "$tmp/wrong"
if [ -s "$tmp/wrong" ]; then
    sort -t $'\t' -k1,1n -k2,2 "$tmp/wrong" | cut -f3 | c++filt
    echo "$(wc -l < "$tmp/wrong") use(s) of symbols against the layers"
    exit 1
fi
echo "layers: every library uses only symbols of its own folder and below"
