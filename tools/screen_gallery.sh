#!/usr/bin/env bash
# The screen gallery: after a build, a shot of every screen the walk through
# the screens reaches, the start's screens before the first hub and the race
# weekend's, a picture of every film and of the race's notices, and every
# message box of the game with its texts, put on one contact sheet with each
# one's name under it, and an index page.
#   tools/screen_gallery.sh [FOLDER]   (default build/gallery)
# Writes FOLDER/*.png (each screen at full size), FOLDER/gallery.png (the
# sheet) and FOLDER/index.html. KORVANTA_BUILD_DIR names another build.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${KORVANTA_BUILD_DIR:-$top/build}"
out="$(mkdir -p "${1:-$build/gallery}" && cd "${1:-$build/gallery}" && pwd)"
tests="$build/tests/korvanta_tests"
[ -x "$tests" ] || { echo "screen_gallery: build first ($tests is missing)" >&2; exit 1; }
command -v rsvg-convert >/dev/null || { echo "screen_gallery: rsvg-convert is missing" >&2; exit 1; }

rm -f "$out"/*.png "$out"/gallery*.tsv
KORVANTA_GALLERY="$out" "$tests" --gtest_also_run_disabled_tests \
    --gtest_filter='ScreenGallery.DISABLED_*' >"$out/gallery-run.txt" 2>&1 ||
    { cat "$out/gallery-run.txt" >&2; exit 1; }
# The parts in the sheet's order: the screens, the films and notices, the boxes.
cat "$out/gallery-screens.tsv" "$out/gallery-films.tsv" "$out/gallery-boxes.tsv" >"$out/gallery.tsv"

# A caption: for a screen the walk found, the place, its help file's name and
# the first comment line of its help text (what the screen is); for the
# others the place and the name the list gives; escaped for SVG and HTML.
caption() {
    local place="$1" name="$2" base="${2%%.HLP*}" what=""
    case "$place" in
    hq | site | weekend)
        case "$name" in *.HLP*) [ -f "$top/content/help/$base.txt" ] && what="$(sed -n '1s/^# *//p' "$top/content/help/$base.txt")" ;;
        *) what="$name" base="" ;; esac ;;
    *) what="$name" base="" ;;
    esac
    printf '%s' "$place${base:+ $base}${what:+: $what}" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'
}

cols=5 w=320 h=240 cap=48
count=$(wc -l <"$out/gallery.tsv")
rows=$(( (count + cols - 1) / cols ))
sheet_w=$(( cols * (w + 8) + 8 )) sheet_h=$(( rows * (h + cap + 8) + 8 ))
svg="$out/gallery.svg" html="$out/index.html"
{
    echo "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='$sheet_w' height='$sheet_h'>"
    echo "<rect width='100%' height='100%' fill='#202020'/>"
} >"$svg"
{
    echo "<!DOCTYPE html><html><head><meta charset='utf-8'><title>Korvanta: every screen</title>"
    echo "<style>body{background:#202020;color:#ddd;font-family:sans-serif}figure{display:inline-block;margin:6px;width:640px;vertical-align:top}img{image-rendering:pixelated}</style></head><body>"
    echo "<h1>Every screen ($count)</h1><p><a href='gallery.png'>The contact sheet</a></p>"
} >"$html"
i=0
while IFS=$'\t' read -r file place name; do
    x=$(( 8 + (i % cols) * (w + 8) )) y=$(( 8 + (i / cols) * (h + cap + 8) ))
    text="$(caption "$place" "$name")"
    echo "<image x='$x' y='$y' width='$w' height='$h' xlink:href='$file' preserveAspectRatio='none'/>" >>"$svg"
    echo "<text x='$(( x + 2 ))' y='$(( y + h + 14 ))' font-family='sans-serif' font-size='11' fill='#e0e0e0'>$(printf '%s' "$text" | cut -c1-52)</text>" >>"$svg"
    for part in 1 2; do
        [ ${#text} -gt $(( part * 52 )) ] &&
            echo "<text x='$(( x + 2 ))' y='$(( y + h + 14 + part * 14 ))' font-family='sans-serif' font-size='11' fill='#a0a0a0'>$(printf '%s' "$text" | cut -c$(( part * 52 + 1 ))-$(( part * 52 + 52 )))</text>" >>"$svg"
    done
    echo "<figure><img src='$file' width='640' height='480' alt=''><figcaption>$text</figcaption></figure>" >>"$html"
    i=$(( i + 1 ))
done <"$out/gallery.tsv"
echo "</svg>" >>"$svg"
echo "</body></html>" >>"$html"
(cd "$out" && rsvg-convert gallery.svg -o gallery.png.new && mv gallery.png.new gallery.png)
echo "$count screens: $out/gallery.png, $out/index.html"
