#!/usr/bin/env bash
# Checks that every mutable word the folder libraries keep is put back by the
# folder's reset routine, so that a test case never starts from the state an
# earlier case left behind.
#   check_resets.sh ROOT FOLDER=LIBRARY.a ...
# The words are the libraries' writable data symbols (nm kinds B, D, C, V, u
# and the file-private b, d; read-only data and the tables the loader fixes
# up, .rodata and .data.rel.ro*, are left out, as are the compiler's own).
# A word counts as reset when its unqualified name appears in the body of the
# folder's reset routine reset_<folder>_state, or of a reset_* routine of the
# folder that body calls, and so on (a StartValue kept at file scope counts
# for the global it copies); a file-private word only by a routine of its own
# file. Sources compiled in a batch share one object: their file-private
# words are told apart by name (batched sources of a folder share no
# file-local name), and such a word counts as reset only by a routine of a
# batched source. ROOT/FOLDER/state_reset_exemptions.txt lists, tab-separated:
#   NAME<TAB>why            an exported word left alone, with the reason
#   private<TAB>FILE<TAB>NAME  a file-private word not reset yet (the list may
#                           only shrink: a new one fails the check)
#   reset-by<TAB>NAME...    routines besides reset_* whose bodies reset
#                           (for a folder without reset_<folder>_state)
# Prints one line per word reset by nothing and per stale list line, and
# fails; otherwise one line of counts per folder.
# One nm reads every library (read_symbols.sh) and one awk program every
# source of the folders.
set -euo pipefail
here=${BASH_SOURCE[0]%/*}
[ "$here" != "${BASH_SOURCE[0]}" ] || here=.
# shellcheck source=SCRIPTDIR/read_symbols.sh
source "$here/read_symbols.sh"
export LC_ALL=C
[ $# -gt 1 ] || { echo "usage: check_resets.sh ROOT FOLDER=LIBRARY.a ..." >&2; exit 2; }
root=$1
shift
folders=()
libs=()
pairs=""
declare -A folder_seen=() lib_seen=()
for pair in "$@"; do
    folder=${pair%%=*}
    lib=${pair#*=}
    [ -f "$lib" ] || { echo "check_resets: $lib is missing" >&2; exit 2; }
    [ -d "$root/$folder" ] || { echo "check_resets: $root/$folder is no folder" >&2; exit 2; }
    pairs+="$folder $lib"$'\n'
    [ -n "${folder_seen[$folder]+x}" ] || { folder_seen[$folder]=1; folders+=("$folder"); }
    [ -n "${lib_seen[$lib]+x}" ] || { lib_seen[$lib]=1; libs+=("$lib"); }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# "folder object kind mangled" for every writable data symbol, and the
# objects compiled from one source each ("folder name" without .o; nm heads
# every member of a library, even one without symbols); the rest are
# batches of several sources.
read_symbols "$tmp/nm" -f sysv --defined-only "${libs[@]}"
: > "$tmp/words"
: > "$tmp/mangled"
: > "$tmp/objects"
PAIRS=$pairs awk -v words="$tmp/words" -v names="$tmp/mangled" -v objects="$tmp/objects" '
    BEGIN {
        m = split(ENVIRON["PAIRS"], pair, "\n")
        for (i = 1; i < m; ++i) { f = pair[i]; sub(/ .*/, "", f); lib = substr(pair[i], length(f) + 2); lib_folders[lib] = lib_folders[lib] " " f }
    }
    /^Symbols from .*\[.*\]:$/ {
        obj = $0; sub(/^.*\[/, "", obj); sub(/\]:$/, "", obj)
        lib = $0; sub(/^Symbols from /, "", lib); sub(/\[[^[]*$/, "", lib)
        n = split(lib_folders[lib], here, " ")
        if (obj ~ /\.o$/) for (i = 1; i <= n; ++i) print here[i], substr(obj, 1, length(obj) - 2) > objects
        next
    }
    {
        m = split($0, c, "|")
        if (m < 7) next
        name = c[1]; kind = c[3]; section = c[7]
        gsub(/ /, "", name); gsub(/ /, "", kind); gsub(/ /, "", section)
        if (kind !~ /^[BDCVGSubdgs]$/) next
        if (section ~ /^\.(rodata|data\.rel\.ro)/ || section ~ /^\.data\.rel\.local\.DW\.ref\./) next
        if (name ~ /^(_ZTV|_ZTI|_ZTS|_ZGV|_ZTH|_ZTW|_ZSt|_ZNSt|_ZN9__gnu_cxx|DW\.ref\.|\.|__)/) next
        if (name ~ /(asan|ubsan|sancov|gcov)/) next
        for (i = 1; i <= n; ++i) { print here[i], obj, kind > words; print name > names }
    }' "$tmp/nm"
# The demangled, unqualified name goes last: "folder object kind name".
c++filt < "$tmp/mangled" | awk -v words="$tmp/words" '
    {
        gsub(/\[abi:[^]]*\]/, ""); sub(/ \[clone [^]]*\]$/, ""); sub(/.*::/, "")
        getline word < words
        print word, $0
    }' > "$tmp/symbols"

# The lists: "exempt ..." and "private ..." lines, and the routines each
# folder names besides reset_* ("folder routine...").
list_args=()
for folder in "${folders[@]}"; do
    list="$root/$folder/state_reset_exemptions.txt"
    if [ -f "$list" ]; then list_args+=("f=$folder" "$list"); fi
done
: > "$tmp/extra"
awk -F'\t' -v extra="$tmp/extra" '
    $1 == "reset-by" { printf "%s", f > extra; for (i = 2; i <= NF; ++i) printf " %s", $i > extra; print "" > extra }
    /^#/ || NF == 0 { next }
    $1 == "reset-by" { next }
    $1 == "private" { print "private", f, $2, $3, FNR; next }
    { print "exempt", f, $1, (NF > 1 && $2 != "") ? "why" : "none", FNR }' "${list_args[@]}" /dev/null | sort -u > "$tmp/lists"

# The names each folder's reset routines reach: "folder file name", and
# "folder file ." for every source.
# Each folder's sources in byte order.
shopt -s globstar nullglob dotglob extglob
sources=()
for folder in "${folders[@]}"; do sources+=("$root/$folder"/**/*.@(cpp|h)); done
awk -v root="$root" -v folder_list="${folders[*]}" -v extra_file="$tmp/extra" '
    # A routine counts when it is a reset_* or named by reset-by; its
    # body runs from the line that opens it to the brace that closes it.
    function words(text, fn,    rest, w) {
        sub(/\/\/.*/, "", text)
        gsub(/"([^"\\]|\\.)*"/, "", text)
        rest = text
        while (match(rest, /[A-Za-z_][A-Za-z0-9_]*/)) {
            w = substr(rest, RSTART, RLENGTH)
            body[folder SUBSEP fn] = body[folder SUBSEP fn] SUBSEP file " " w
            rest = substr(rest, RSTART + RLENGTH)
        }
    }
    BEGIN {
        nf = split(folder_list, folders, " ")
        while ((getline line < extra_file) > 0) {
            k = split(line, e, " ")
            for (i = 2; i <= k; ++i) { tracked[e[1] SUBSEP e[i]] = 1; extra[e[1]] = extra[e[1]] " " e[i] }
        }
    }
    FNR == 1 {
        # Each folder starts as if read alone.
        for (i = 1; i <= nf; ++i) {
            prefix = root "/" folders[i] "/"
            if (substr(FILENAME, 1, length(prefix)) == prefix) break
        }
        if (folders[i] != folder) { folder = folders[i]; fn_open = 0; fn = "" }
        file = substr(FILENAME, length(prefix) + 1); depth = 0; pending = 0
        print folder, file, "."
    }
    # A head over several lines: a brace opens the body, a semicolon
    # ends a declaration.
    pending && /\{/ { pending = 0; depth = 0; fn_open = 1 }
    pending && /;/ { pending = 0; next }
    pending { words($0, fn); next }
    depth > 0 || fn_open {
        fn_open = 0
        words($0, fn)
        line = $0; sub(/\/\/.*/, "", line)
        depth += gsub(/\{/, "{", line) - gsub(/\}/, "}", line)
        next
    }
    /^[A-Za-z].*[^A-Za-z0-9_][A-Za-z_][A-Za-z0-9_]*\(/ && !/;[ \t]*(\/\/.*)?$/ {
        head = $0; sub(/\(.*/, "", head)
        name = head; sub(/.*[^A-Za-z0-9_]/, "", name)
        if (name ~ /^reset_/ || ((folder SUBSEP name) in tracked)) {
            fn = name
            routine[folder SUBSEP fn] = 1
            rest = $0; sub(/^[^(]*\(/, "", rest)
            words(rest, fn)
            line = $0; sub(/\/\/.*/, "", line)
            opened = gsub(/\{/, "{", line); depth = opened - gsub(/\}/, "}", line)
            if (opened == 0) pending = 1
            next
        }
    }
    # const StartValue s_x{g_x}: the kept copy of g_x, put back by s_x.put_back().
    /StartValue[^{]*[ \t][A-Za-z_][A-Za-z0-9_]*\{[^}]*\}/ {
        decl = $0; sub(/\{.*/, "", decl); sub(/.*[ \t]/, "", decl)
        init = $0; sub(/^[^{]*\{/, "", init); sub(/\}.*/, "", init)
        routine[folder SUBSEP decl] = 1
        words(init, decl)
    }
    END {
        # From reset_<folder>_state and the routines the list names, every
        # routine their bodies name, and so on.
        for (g = 1; g <= nf; ++g) {
            f = folders[g]
            n = 1; queue[1] = "reset_" f "_state"
            m = split(extra[f], e, " "); for (i = 1; i <= m; ++i) queue[++n] = e[i]
            split("", seen)
            for (i = 1; i <= n; ++i) seen[queue[i]] = 1
            for (i = 1; i <= n; ++i) {
                k = split(body[f SUBSEP queue[i]], item, SUBSEP)
                for (j = 2; j <= k; ++j) {
                    split(item[j], fw, " ")
                    print f, fw[1], fw[2]
                    if (((f SUBSEP fw[2]) in routine) && !(fw[2] in seen)) { seen[fw[2]] = 1; queue[++n] = fw[2] }
                }
            }
        }
    }' "${sources[@]}" < /dev/null | sort -u > "$tmp/reached"

# The verdict.
awk -v root="$root" '
    FILENAME ~ /objects$/ { own_object[$1 SUBSEP $2] = 1; next }
    FILENAME ~ /reached$/ {
        if ($3 == ".") { b = $2; sub(/.*\//, "", b); k = $1 SUBSEP b; if (k in source) source[k] = ""; else source[k] = $2; next }
        anywhere[$1 SUBSEP $3] = 1; infile[$1 SUBSEP $2 SUBSEP $3] = 1
        # Reached in a source compiled in a batch: the file-private
        # word of that name in a batch is this one (batched sources share no file-local
        # name).
        b = $2; sub(/.*\//, "", b)
        if (!(($1 SUBSEP b) in own_object)) in_batched[$1 SUBSEP $3] = 1
        next
    }
    FILENAME ~ /lists$/ {
        if ($1 == "exempt") {
            if ($4 != "why") { print $2 "/state_reset_exemptions.txt:" $5 ": " $3 " has no reason"; bad = 1 }
            exempt[$2 SUBSEP $3] = $5
        } else {
            private_listed[$2 SUBSEP $3 SUBSEP $4] = $5
            b = $3; sub(/.*\//, "", b)
            if (!(($2 SUBSEP b) in own_object)) private_name[$2 SUBSEP $4] = $3
        }
        next
    }
    {
        folder = $1; obj = $2; kind = $3; name = $4
        src = obj; sub(/\.o$/, "", src)
        # An object named for its source; otherwise (a unity batch) the folder.
        file = ((folder SUBSEP src) in source) ? source[folder SUBSEP src] : ""
        base_known = file != ""
        if (kind ~ /^[bd]$/) {
            # In a unity batch the word is taken for the listed one of its name.
            if (!base_known && ((folder SUBSEP name) in private_name)) src = private_name[folder SUBSEP name]
            key = folder SUBSEP src SUBSEP name
            if (key in private_done) next
            private_done[key] = 1
            ++private_count[folder]
            reset = base_known ? ((folder SUBSEP file SUBSEP name) in infile) : ((folder SUBSEP name) in in_batched)
            if (reset) { ++private_reset[folder]; if (key in private_listed) { print folder "/state_reset_exemptions.txt:" private_listed[key] ": " src " " name " is reset now: take it off the list"; bad = 1 } }
            else if (key in private_listed) { ++private_kept[folder]; private_found[key] = 1 }
            else { print folder "/" src ": the file-private " name " is reset by no reset routine of its file (reached from reset_" folder "_state)"; bad = 1 }
        } else {
            key = folder SUBSEP name
            if (key in exported_done) next
            exported_done[key] = 1
            ++exported_count[folder]
            if ((folder SUBSEP name) in anywhere) {
                ++exported_reset[folder]
                if (key in exempt) { print folder "/state_reset_exemptions.txt:" exempt[key] ": " name " is reset now: take it off the list"; bad = 1 }
            } else if (key in exempt) { ++exported_exempt[folder]; exempt_found[key] = 1 }
            else { print folder "/ " name " (" src "): reset by nothing reached from reset_" folder "_state, and not in " folder "/state_reset_exemptions.txt"; bad = 1 }
        }
    }
    END {
        for (k in exempt) if (!(k in exempt_found) && !(k in exported_done)) { split(k, p, SUBSEP); stale[p[1]] = stale[p[1]] " " p[2] }
        for (k in private_listed) if (!(k in private_found) && !(k in private_done)) { split(k, p, SUBSEP); stale[p[1]] = stale[p[1]] " " p[2] ":" p[3] }
        for (f in exported_count) seen_folder[f] = 1
        for (f in private_count) seen_folder[f] = 1
        for (f in seen_folder)
            printf "resets: %s/ exported %d (reset %d, exempt %d), file-private %d (reset %d, listed %d)\n", f,
                exported_count[f], exported_reset[f], exported_exempt[f], private_count[f], private_reset[f], private_kept[f]
        for (f in stale) print "resets: note: " f "/state_reset_exemptions.txt names words this build has not:" stale[f]
        exit bad
    }' "$tmp/objects" "$tmp/reached" "$tmp/lists" "$tmp/symbols" | sort > "$tmp/out" || status=$?
mapfile -t out < "$tmp/out"
wrong=0
for line in "${out[@]}"; do
    printf '%s\n' "$line"
    [[ $line == "resets: "* ]] || wrong=$((wrong + 1))
done
if [ "$wrong" -gt 0 ]; then
    echo "$wrong word(s) against the reset rule"
    exit 1
fi
