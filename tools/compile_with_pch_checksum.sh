#!/bin/sh
# A compiler launcher: runs the compile it is given and, when its output is a
# precompiled header (-o NAME.gch), writes NAME.gch.sum beside it, the
# header's checksum, which the compiler cache then hashes instead of the
# whole header (CCACHE_PCH_EXTSUM). The checksum is written to a temporary
# name and renamed, so that a compile stopped half way leaves none.
"$@" || exit
out=""
prev=""
for arg in "$@"; do
    [ "$prev" = "-o" ] && out="$arg"
    prev="$arg"
done
case "$out" in
    *.gch)
        sha1sum < "$out" > "$out.sum.tmp" && mv -f "$out.sum.tmp" "$out.sum"
        ;;
esac
