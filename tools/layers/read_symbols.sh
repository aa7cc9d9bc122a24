# shellcheck shell=bash
# Sourced by the layer checks.
# read_symbols OUT NM-ARGUMENT...: runs nm with the arguments, its listing
# into OUT, its complaints dropped; fails as nm fails.
# Unless told the format, nm tries every object format it knows on each
# file, the linker plugins' too, and loading the plugins (LLVM's among them)
# costs more than reading all the folder libraries. The libraries are the
# host's own objects: nm reads them in its default format first, and tries
# every format only when that fails or lists objects compiled for link-time
# optimisation (GCC's hold a marker symbol, their real symbols only a plugin
# reads).
read_symbols() {
    local out=$1 help target=""
    shift
    help=$(LC_ALL=C nm --help 2>&1) || true
    [[ $help =~ supported\ targets:\ ([^ ]+) ]] && target=${BASH_REMATCH[1]}
    if [ -n "$target" ] && nm --target="$target" "$@" > "$out" 2>/dev/null && ! grep -q '__gnu_lto_' "$out"; then
        return 0
    fi
    nm "$@" > "$out" 2>/dev/null
}
