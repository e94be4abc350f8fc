#!/usr/bin/env bash
# Long headless runs of every room against the built-in server, with a random
# player (tools/soak: clicks, typed counts, bets, pages and pop-ups; never the
# return button), seeded so that a run can be repeated.
#
#   scripts/soak.sh [--hours H | --minutes M] [--fps N] [--jobs J] [--seed S]
#                   [--rooms "1 2 3 4 5 10"] [--build DIR]... [--out DIR]
#
# Each build given (default: build/default and build/asan) runs every room; the
# rooms run in parallel, at most J at a time. The program prints its resident
# memory every virtual hour (every virtual minute in runs shorter than two hours)
# and the server's books when it ends. One line per run:
#   build room hours frames bets messages rss-first rss-last books exit
# The exit status is 0 when every run lasted its time, exited 0 and balanced its books.
set -u

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(dirname "$here")"
seconds=86400
fps=2
jobs=4
seed=1
rooms="1 2 3 4 5 10"
builds=()
out=""

while [ $# -gt 0 ]; do
    case "$1" in
        --hours) seconds=$(awk -v h="$2" 'BEGIN { printf "%d", h * 3600 }'); shift 2 ;;
        --minutes) seconds=$(awk -v m="$2" 'BEGIN { printf "%d", m * 60 }'); shift 2 ;;
        --fps) fps="$2"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        --seed) seed="$2"; shift 2 ;;
        --rooms) rooms="$2"; shift 2 ;;
        --build) builds+=("$2"); shift 2 ;;
        --out) out="$2"; shift 2 ;;
        *) echo "soak: unknown option '$1'" >&2; exit 2 ;;
    esac
done
[ "${#builds[@]}" -gt 0 ] || builds=("$source_dir/build/default" "$source_dir/build/asan")
[ "$seconds" -gt 0 ] || { echo "soak: the run needs at least a second" >&2; exit 2; }
period=3600
[ "$seconds" -ge 7200 ] || period=60
[ -n "$out" ] || out="$(mktemp -d "${TMPDIR:-/tmp}/soak.XXXXXX")"
mkdir -p "$out"

for build in "${builds[@]}"; do
    for f in lottery-client tools/soak-player; do
        [ -x "$build/$f" ] || { echo "soak: $build/$f is missing (build it first: make build)" >&2; exit 2; }
    done
done

# The sanitizer build checks leaks at exit, with the suppressions of the test preset.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$source_dir/tests/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

run_one() {   # build room
    local build="$1" room="$2"
    local name
    name="$(basename "$build")-room$room"
    "$build/tools/soak-player" --room-kind "$room" --seconds "$seconds" --seed "$seed" > "$out/$name.script"
    # The match must not end the run: it lasts an hour longer than the run.
    "$build/lottery-client" --headless --fps "$fps" --seconds "$seconds" --match-seconds $((seconds + 3600)) \
        --gold 2000000000 --room-kind "$room" --seed "$seed" --script "$out/$name.script" \
        --report-memory "$period" --report-books > "$out/$name.log" 2>&1
    echo $? > "$out/$name.exit"
}

echo "soak: $((seconds / 3600)) h $(((seconds % 3600) / 60)) min of the clock per room at $fps fps, rooms $rooms, seed $seed, $jobs at a time; logs in $out"
running=0
for build in "${builds[@]}"; do
    for room in $rooms; do
        run_one "$build" "$room" &
        running=$((running + 1))
        if [ "$running" -ge "$jobs" ]; then
            wait -n
            running=$((running - 1))
        fi
    done
done
wait

status=0
printf '%-8s %4s %6s %8s %6s %9s %11s %11s %5s %4s\n' build room hours frames bets messages rss-first rss-last books exit
for build in "${builds[@]}"; do
    for room in $rooms; do
        name="$(basename "$build")-room$room"
        log="$out/$name.log"
        code="$(cat "$out/$name.exit" 2>/dev/null || echo '?')"
        books="$(grep '^books:' "$log" | tail -1)"
        field() { printf '%s\n' "$books" | sed -n "s/.* $1=\([^ ]*\).*/\1/p"; }
        frames="$(field frames)"
        bets="$(field bets)"
        messages="$(field messages)"
        balanced="$(field balanced)"
        first="$(grep '^memory:' "$log" | head -1 | sed -n 's/.*rss \([0-9-]*\) kB.*/\1/p')"
        last="$(grep '^memory:' "$log" | tail -1 | sed -n 's/.*rss \([0-9-]*\) kB.*/\1/p')"
        hours="$(awk -v f="${frames:-0}" -v r="$fps" 'BEGIN { printf "%.2f", f / r / 3600 }')"
        printf '%-8s %4s %6s %8s %6s %9s %8s kB %8s kB %5s %4s\n' "$(basename "$build")" "$room" "$hours" \
            "${frames:--}" "${bets:--}" "${messages:--}" "${first:--}" "${last:--}" "${balanced:-none}" "$code"
        # The run must last its time: the player never closes the client.
        grep -q '^run ended at .*: the time is up' "$log" || code="$code (ended early)"
        if [ "$code" != 0 ] || [ "$balanced" != yes ]; then
            status=1
            echo "  $name: see $log" >&2
            grep -m 3 -E 'ERROR: |runtime error|LeakSanitizer|books:' "$log" | sed 's/^/    /' >&2
        fi
    done
done
exit $status
