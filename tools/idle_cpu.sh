#!/usr/bin/env bash
# The game's CPU use while a hub idles in a window: a quick start to the
# headquarters under a virtual display (xvfb-run), 5 s to settle, then the
# game process's user and system time over 20 s, read from /proc, as a share
# of one core. Run from the source folder after a build (build/korvanta).
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait_picture 0x4ED5DB\nwait 4000\nquit\n' > "$work/script.txt"
xvfb-run -a ./build/korvanta NOVIDEO --nosound --quick-start 9 --script "$work/script.txt" --root build/game \
    --trace "$work/trace.txt" > "$work/out.txt" 2>&1 &
runner=$!
for _ in $(seq 1 150); do
    sleep 0.2
    grep -q "picture 0x4ED5DB" "$work/trace.txt" 2>/dev/null && break
done
sleep 5
pid=$(pgrep -n -f -- "--script $work/script.txt")
hz=$(getconf CLK_TCK)
t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 20
t2=$(awk '{print $14 + $15}' "/proc/$pid/stat")
wait "$runner" || true
awk -v a="$t1" -v b="$t2" -v h="$hz" 'BEGIN { printf "hub idle: %.2f %% of a core (headquarters, 20 s)\n", (b - a) / h / 20 * 100 }'
