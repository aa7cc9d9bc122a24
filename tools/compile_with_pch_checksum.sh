#!/bin/sh
# A compiler launcher: runs the compile it is given (through the compiler
# cache when that is the first word) and, when its output is a precompiled
# header (-o NAME.gch), writes NAME.gch.sum beside it: the header's
# checksum, which the compiler cache then hashes instead of the whole
# header (CCACHE_PCH_EXTSUM). The old checksum goes before the compile, and
# the new one is written to a temporary name and renamed, so that no header
# ever stands beside a checksum of another.
out=""
prev=""
for arg in "$@"; do
    [ "$prev" = "-o" ] && out="$arg"
    prev="$arg"
done
case "$out" in
    *.gch) rm -f "$out.sum" ;;
    *) out="" ;;
esac
"$@" || exit
[ -n "$out" ] || exit 0
sha1sum < "$out" > "$out.sum.tmp" && mv -f "$out.sum.tmp" "$out.sum"
