#!/usr/bin/env bash
# The game's CPU use while a screen idles in a window: a quick start under a
# virtual display (xvfb-run) walked to the screen, 5 s to settle, then the
# game process's user and system time over 20 s, read from /proc, as a share
# of one core. Run from the source folder after a build (build/korvanta).
# Arguments pick screens (hq, office, site, room, weekend, race3d); none
# measures them all. KORVANTA_IDLE_SHOTS=DIR keeps a picture of each.
set -euo pipefail
cd "$(dirname "$0")/.."
hq='wait_picture 0x4ED5DB\nwait 30\n'
site="${hq}click 400 458\nwait_picture 0x2E6694\nwait 50\n"
# The ramp's loading requester, its date two months on, the per-car view
# stepped day by day until the trip falls due (as the tests' depart script).
depart='click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n'
depart+='click 470 27\nwait 20\nclick 470 27\nwait 20\n'
depart+='click 412 286\nwait_picture 0x14BDC83\nwait 30\n'
for _ in $(seq 1 25); do depart+='click 548 418\nwait 8\n'; done
depart+='wait 60\nclick 372 417\nwait 30\n'
weekend="${site}${depart}wait_picture 0x6FFD28 20000\nwait 60\n"
# Sessions 1 to 5 from the garage screen left at once (the rest runs
# unseen), their results and overview left, then race day: the race
# session screen and its map panel, which opens the garage with the 3D view.
right='wait 40\nclick 320 240 right\n'
race="${weekend}on_picture 0x26F754 40 376 230\n"
for session in 1 2 3 4 5; do
    race+="click 470 50\nwait_picture 0xDB01C8\n${right}"
    if [ "$session" = 4 ]; then race+="wait_picture 0x761B3B\n${right}wait_picture 0x8ECF95\n"
    else race+="wait_picture 0x8D8F8B\n${right}wait_picture 0x8ECF95\nwait 40\nclick 264 230\n"; fi
    race+="${right}wait_picture 0x6FFD28\nwait 40\n"
done
race+="click 470 50\nwait_picture 0xDB01C8\n${right}wait_picture 0xD81D26\nwait 200\nclick 512 334\nwait 200\n"
declare -A scripts=(
    [hq]="$hq"
    [office]="${hq}click 180 380\nwait_picture 0x356405\nwait 30\nclick 390 249\nwait 10\nclick 438 282\nwait_picture 0x137CD1F\nwait 30\n"
    [site]="$site"
    [room]="${site}click 190 180\nwait_picture 0x3EC263\nwait 60\n"
    [weekend]="$weekend"
    [race3d]="$race"
)
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(hq office site room weekend race3d)
hz=$(getconf CLK_TCK)
for name in "${names[@]}"; do
    [ -n "${scripts[$name]:-}" ] || { echo "no such screen: $name" >&2; exit 2; }
    work=$(mktemp -d)
    shot=""
    [ -n "${KORVANTA_IDLE_SHOTS:-}" ] && shot="shot idle_$name.png\n"
    printf "${scripts[$name]}${shot}probe\nwait 400000\nquit\n" > "$work/script.txt"
    xvfb-run -a ./build/korvanta NOVIDEO --nosound --quick-start 9 --script "$work/script.txt" --root build/game \
        --trace "$work/trace.txt" ${KORVANTA_IDLE_SHOTS:+--shots "$KORVANTA_IDLE_SHOTS"} > "$work/out.txt" 2>&1 &
    runner=$!
    reached=0
    for _ in $(seq 1 900); do
        sleep 0.2
        if grep -q " probe screen " "$work/trace.txt" 2>/dev/null; then reached=1; break; fi
    done
    pid=$(pgrep -n -f -- "--script $work/script.txt" || true)
    if [ "$reached" = 0 ] || [ -z "$pid" ]; then
        echo "$name: the screen was not reached (trace in $work)"
        [ -n "$pid" ] && kill "$pid"
        wait "$runner" || true
        continue
    fi
    sleep 5
    t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 20
    t2=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    kill "$pid"
    wait "$runner" || true
    screen=$(grep -m1 " probe screen " "$work/trace.txt" | awk '{print $4}')
    awk -v a="$t1" -v b="$t2" -v h="$hz" -v n="$name" -v s="$screen" \
        'BEGIN { printf "%s idle: %.2f %% of a core (%s, 20 s)\n", n, (b - a) / h / 20 * 100, s }'
    rm -rf "$work"
done
