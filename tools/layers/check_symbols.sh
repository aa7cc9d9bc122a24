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
set -euo pipefail
rank() {
    case "$1" in
    platform | kit3d) echo 0 ;;
    engine) echo 1 ;;
    world) echo 2 ;;
    screens) echo 3 ;;
    race | view3d | development | office | stats | editors) echo 4 ;;
    game) echo 5 ;;
    *) echo "check_symbols: $1 is no folder of the layers" >&2; exit 2 ;;
    esac
}
[ $# -gt 0 ] || { echo "usage: check_symbols.sh FOLDER=LIBRARY.a ..." >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
: > "$tmp/defined"
: > "$tmp/used"
for pair in "$@"; do
    folder=${pair%%=*}
    lib=${pair#*=}
    r=$(rank "$folder")
    [ -f "$lib" ] || { echo "check_symbols: $lib is missing" >&2; exit 2; }
    # Defined: "symbol folder rank strong" (weak and inline copies count as
    # defined for their user, but never make a use wrong).
    nm -g --defined-only "$lib" 2>/dev/null |
        awk -v f="$folder" -v r="$r" 'NF == 3 { print $3, f, r, ($2 ~ /^[TDBRG]$/) ? 1 : 0 }' >> "$tmp/defined"
    nm -g --undefined-only "$lib" 2>/dev/null | awk -v f="$folder" -v r="$r" '$1 == "U" { print $2, f, r }' |
        sort -u >> "$tmp/used"
done
awk '
    FNR == NR {
        if ($4 == 1 && !(($1 SUBSEP $2) in strong)) { strong[$1 SUBSEP $2] = 1; owners[$1] = owners[$1] " " $2 ":" $3 }
        if (!($1 in lowest) || $3 < lowest[$1]) lowest[$1] = $3
        here[$1 SUBSEP $2] = 1
        next
    }
    {
        sym = $1; user = $2; r = $3
        if (!(sym in owners) || ((sym SUBSEP user) in here) || lowest[sym] < r) next
        n = split(owners[sym], list, " ")
        for (i = 1; i <= n; ++i) {
            split(list[i], o, ":")
            if (o[1] != user && o[2] >= r) { print user "/ uses " sym " of " o[1] "/"; break }
        }
    }
' "$tmp/defined" "$tmp/used" > "$tmp/wrong"
if [ -s "$tmp/wrong" ]; then
    c++filt < "$tmp/wrong"
    echo "$(wc -l < "$tmp/wrong") use(s) of symbols against the layers"
    exit 1
fi
echo "layers: every library uses only symbols of its own folder and below"
