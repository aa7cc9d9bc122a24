#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and runs each for SECONDS
# (default 60), seeded from the generated game folder and fuzz/corpus/.
#   ./fuzz.sh [TARGET[,TARGET...]|all] [SECONDS]
# KORVANTA_FUZZ_PARALLEL=N runs N targets at once (default 1). Findings land
# in build-fuzz/findings/TARGET/; the exit code is 1 when there is any.
source "$(dirname "$0")/tools/setup.sh"
install_missing_packages tools/fuzz-packages.txt

want="${1:-all}"
seconds="${2:-60}"
fuzz_dir=build-fuzz
build_dir="$top/${KORVANTA_BUILD_DIR:-build}"
game="$build_dir/game"
rsc_header="$build_dir/generated/content/resources.h"

if [ ! -f "$fuzz_dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" \
        -DKORVANTA_FUZZ=ON -DKORVANTA_FUZZ_GAME_DIR="$game"
fi
cmake --build "$fuzz_dir" -j "${KORVANTA_JOBS:-$(nproc)}" --target korvanta_fuzzers

targets=()
for src in fuzz/*_fuzz.cpp; do
    t="$(basename "$src" _fuzz.cpp)"
    case ",$want," in *,all,* | *",$t,"*) targets+=("$t") ;; esac
done
if [ ${#targets[@]} -eq 0 ]; then
    echo "No fuzz target $want; targets:" fuzz/*_fuzz.cpp
    exit 2
fi

# Resource entries as "FILE OFFSET LENGTH KIND NAME", the length running to
# the next entry of the same file.
resource_entries() {
    local file="" line
    while read -r line; do
        case "$line" in
        "// "*.RSC) file="${line#// }" ;;
        "constexpr uint32_t "*) set -- $line; echo "$file $((${5%;})) $7 $3" ;;
        esac
    done < "$rsc_header" | sort -k1,1 -k2,2n |
        awk '{ if (prev != "" && pf == $1) print pf, po, $2 - po, pk, pn;
               prev = $0; pf = $1; po = $2; pk = $3; pn = $4 }'
}

# DIR KIND COUNT [SKIP]: the COUNT shortest entries of a kind (SKIP bytes
# cut from their front) into the seed folder DIR.
seed_entries() {
    local dir="$1" kind="$2" count="$3" skip="${4:-0}"
    resource_entries | awk -v k="$kind" '$4 == k' | sort -k3,3n | awk -v n="$count" 'NR <= n' |
        while read -r file offset length _ name; do
            bytes_at "$game/$file" $((offset + skip)) $((length - skip)) > "$dir/$name"
        done
}

# FILE OFFSET LENGTH: those bytes of the file.
bytes_at() { dd if="$1" iflag=skip_bytes,count_bytes skip="$2" count="$3" status=none; }

# The entries of 3D.RSC as "OFFSET SIZE MAGIC NAME", read from its index.
archive_entries() {
    local rsc="$game/3D.RSC" count i at
    count=$(od -An -t d4 -N 4 "$rsc" | tr -d ' ')
    for ((i = 0; i < count; i++)); do
        at=$((8 + 24 * i))
        set -- $(od -An -t d4 -j "$at" -N 8 "$rsc")
        echo "$1 $2 $(bytes_at "$rsc" "$1" 4 | tr -c 'A-Z0-9' '?') $(bytes_at "$rsc" $((at + 10)) 14 | tr -d '\0')"
    done
}

# DIR MAGIC KIND COUNT: the COUNT smallest kit files of that magic in 3D.RSC,
# each after the byte KIND that picks its reader.
seed_kit_files() {
    local dir="$1" magic="$2" kind="$3" count="$4" list="$fuzz_dir/seeds/archive_entries.txt"
    [ "$list" -nt "$game/3D.RSC" ] || archive_entries > "$list"
    awk -v m="$magic" '$3 == m' "$list" | sort -k2,2n | awk -v n="$count" 'NR <= n' |
        while read -r offset size _ name; do
            { printf "\\x0$kind"; bytes_at "$game/3D.RSC" "$offset" "$size"; } > "$dir/$magic-$name"
        done
}

le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 24 & 255)))"; }

make_seeds() {
    local t="$1" dir="$fuzz_dir/seeds/$1"
    rm -rf "$dir"; mkdir -p "$dir"
    case "$t" in
    resource_entry) seed_entries "$dir" picture 4; seed_entries "$dir" palette 2 ;;
    sprite_set) seed_entries "$dir" sprites 8; seed_entries "$dir" glyphs 2 ;;
    glyph_set) seed_entries "$dir" font 4; seed_entries "$dir" glyphs 4 ;;
    cursor)
        local shapes pointers
        shapes="$(resource_entries | awk '$5 == "cursor_shapes" { print $2, $3 }')"
        pointers="$(resource_entries | awk '$5 == "help_pointer_shapes" { print $2, $3 }')"
        set -- $shapes $pointers
        { bytes_at "$game/QX_E.RSC" "$1" "$2"; bytes_at "$game/QX_E.RSC" "$3" "$4"; le32 "$2"; } \
            > "$dir/cursor_and_help_pointers" ;;
    flc_clip) cp "$game"/FLC/m1*.flc "$game"/FLC/fraese.flc "$dir/" ;;
    film) for f in "$game"/MOVIE/S_*; do bytes_at "$f" 0 43797 > "$dir/$(basename "$f")"; done ;;
    help_file) cp "$game"/ONLINE_E/E*.HLP "$dir/" ;;
    world_data)
        local i=0 f
        for f in STRINFO FAHRER INGS MOTOREN SPONSOR TEAMS; do
            { printf "\\x0$i"; le32 "$(stat -c %s "$game/DATA97_E/$f.DAT")"; cat "$game/DATA97_E/$f.DAT"; } > "$dir/$f"
            i=$((i + 1))
        done
        # The track file is large: each seed patches one record's head (its
        # scene name, sections and counts) with the bytes it has.
        local track
        for track in 1 9 17; do
            { printf '\x86'; le32 $(((track - 1) * 156496)); le32 320
              bytes_at "$game/DATA97_E/STRECKEN.DAT" $(((track - 1) * 156496)) 320; } > "$dir/STRECKEN_$track"
        done ;;
    config_files)
        [ -f "$game/SAVE/QX.CFG" ] && { printf '\x00'; cat "$game/SAVE/QX.CFG"; } > "$dir/QX.CFG"
        { printf '\x01'; cat "$game/SAVE/VERSION.INF"; } > "$dir/VERSION.INF" ;;
    track_path)
        # Byte 0 picks the track and the session; no changes: the record as generated.
        for first in 0 4 23 40 61 100; do printf "\\x$(printf %02x $first)" > "$dir/track_$first"; done ;;
    kit_file)
        seed_kit_files "$dir" K3PM 0 3; seed_kit_files "$dir" K3MT 1 2
        seed_kit_files "$dir" K3MD 2 3; seed_kit_files "$dir" K3AC 3 3 ;;
    save_game | hot_seat_save) : > "$dir/unchanged" ;;
    save_slot_table) printf '\x00' > "$dir/unchanged"; printf '\x33' > "$dir/two_slots_list_cut_off" ;;
    editor_tables)
        local k=0 f
        for f in FAHRER INGS TEAMS; do
            { printf "\\x0$k"; cat "$game/DATA97_E/$f.DAT"; } > "$dir/$f.DAT"
            { printf "\\x0$k"; cat "$game/DATA97_E/$f.ORG"; } > "$dir/$f.ORG"
            k=$((k + 1))
        done ;;
    picture_import)
        # Pictures of the resource files as picked files, each for one kind.
        local k=0
        resource_entries | awk '$4 == "picture"' | sort -k3,3n | awk 'NR <= 6' |
            while read -r file offset length _ name; do
                { printf "\\x0$((k % 3))"; bytes_at "$game/$file" $((offset + 4)) $((length - 4)); } > "$dir/$name"
                k=$((k + 1))
            done ;;
    sound)
        seed_entries "$dir" sample 3 4
        for f in "$game"/CD/TRACK*.WAV; do bytes_at "$f" 0 8192 > "$dir/$(basename "$f")"; done ;;
    esac
}

run_target() {
    local t="$1" corpus="$fuzz_dir/corpus/$1" findings="$fuzz_dir/findings/$1"
    mkdir -p "$corpus" "$findings"
    make_seeds "$t"
    local committed=()
    for kind in corpus reproducers; do
        [ -d "fuzz/$kind/$t" ] && committed+=("fuzz/$kind/$t")
    done
    # The loaders' own lines on stderr would slow the runs down: both streams
    # are closed; run the program on a finding to see its report.
    "$fuzz_dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
        -close_fd_mask=3 \
        -print_final_stats=1 -artifact_prefix="$findings/" \
        "$corpus" "$fuzz_dir/seeds/$t" "${committed[@]}" > "$fuzz_dir/logs/$t.log" 2>&1 || true
}

mkdir -p "$fuzz_dir/logs"
rm -rf "$fuzz_dir/findings"
parallel="${KORVANTA_FUZZ_PARALLEL:-1}"
for t in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
    echo "fuzzing $t for $seconds s"
    run_target "$t" &
done
wait

status=0
printf '%-16s %8s %14s %9s\n' target seconds executions findings
for t in "${targets[@]}"; do
    # libFuzzer's last line: "Done N runs in S second(s)"; none after a finding.
    done_line="$(grep -o 'Done [0-9]* runs in [0-9]* second' "$fuzz_dir/logs/$t.log" | tail -n 1 || true)"
    execs="$(echo "$done_line" | awk '{ print $2 }')"
    ran="$(echo "$done_line" | awk '{ print $5 }')"
    found="$(find "$fuzz_dir/findings/$t" -type f | wc -l)"
    printf '%-16s %8s %14s %9s\n' "$t" "${ran:-?}" "${execs:-?}" "$found"
    [ "$found" -eq 0 ] && [ -n "$execs" ] || status=1
done
[ $status -eq 0 ] || echo "Findings or failed runs: see $fuzz_dir/findings/ and $fuzz_dir/logs/"
exit $status
