#!/usr/bin/env bash
# Runs the benchmarks and the program's own measurements, prints one table and
# writes it to bench/RESULTS.md. Called by `make bench` after the build.
#   - the benchmarks of bench/ (Google Benchmark, medians of 5 repetitions);
#   - start-up to the first frame, whole process, median of 10 runs, with its
#     phases (LOTTERY_STARTUP_TIMES) and the peak resident memory;
#   - a window idle under Xvfb for 30 s after 5 s of warm-up, CPU and memory,
#     with no variable set and with SDL's software path (skipped without Xvfb);
#   - the same window minimised under openbox (xdotool windowminimize), CPU
#     over 20 s (skipped without openbox or xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/default
client=$build/lottery-client
bench=$build/bench/lottery-bench
out=bench/RESULTS.md
# Arguments of every measured run of the program (room, server clock and seed).
run_args=(--room-kind 2 --seed 1 --start-time "2015-01-05 05:10:00")

startup_runs=${STARTUP_RUNS:-10}
window_warmup=${WINDOW_WARMUP:-5}
window_seconds=${WINDOW_SECONDS:-30}
minimised_seconds=${MINIMISED_SECONDS:-20}

for f in "$client" "$bench"; do
  [ -x "$f" ] || { echo "run-bench: $f is not built (run make bench)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "run-bench: /usr/bin/time is missing (package time; make deps)" >&2; exit 1; }

tmp=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# ---- benchmarks -------------------------------------------------------------
echo "run-bench: benchmarks (about a minute)" >&2
"$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$tmp/bench.json" 2>"$tmp/bench.err" || { cat "$tmp/bench.err" >&2; exit 1; }
# One line per figure of the JSON report: NAME KEY VALUE.
awk '
  /^ *"name": / { n = $2; gsub(/[",]/, "", n); next }
  n != "" && /^ *"[a-z_A-Z]+": / { k = $1; v = $2; gsub(/[":]/, "", k); gsub(/[",]/, "", v); print n, k, v }
  /^ *}/ { n = "" }' "$tmp/bench.json" >"$tmp/bench.txt"

# A figure of a median row: bench_field NAME KEY
bench_field() {
  awk -v name="$1_median" -v key="$2" '$1 == name && $2 == key { print $3; exit }' "$tmp/bench.txt"
}
fmt_time() {  # value unit -> text
  awk -v v="$1" -v u="$2" 'BEGIN {
    if (v == "") { print "n/a"; exit }
    if (u == "ns" && v >= 1000) { v /= 1000; u = "us" }
    if (u == "us" && v >= 1000) { v /= 1000; u = "ms" }
    printf (v >= 100 ? "%.0f %s" : v >= 10 ? "%.1f %s" : "%.2f %s"), v, u }'
}
bench_time() { fmt_time "$(bench_field "$1" cpu_time)" "$(bench_field "$1" time_unit)"; }

# ---- start-up ---------------------------------------------------------------
echo "run-bench: start-up, $startup_runs runs" >&2
for i in $(seq 1 "$startup_runs"); do
  t0=$(date +%s%N)
  LOTTERY_STARTUP_TIMES=1 /usr/bin/time -f %M -o "$tmp/rss.$i" \
    "$client" --headless --seconds 0 "${run_args[@]}" >/dev/null 2>"$tmp/startup.$i"
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000)) >>"$tmp/wall"
  cat "$tmp/rss.$i" >>"$tmp/rss"
  grep -h '^start-up ms:' "$tmp/startup.$i" >>"$tmp/phases" || true
done
startup_ms=$(awk '{ print $1 / 1000 }' "$tmp/wall" | median | awk '{ printf "%.1f", $1 }')
startup_rss=$(awk '{ print $1 / 1024 }' "$tmp/rss" | median | awk '{ printf "%.1f", $1 }')
phase() { awk -v key="$1" '{ for (i = 1; i < NF; i++) if ($i == key) print $(i + 1) }' "$tmp/phases" | median | awk '{ printf "%.1f", $1 }'; }

# ---- the window under Xvfb --------------------------------------------------
window_rows=()
window_note=
if command -v Xvfb >/dev/null 2>&1; then
  # Xvfb chooses a free display and writes its number once it takes connections.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  n=$(head -1 "$tmp/display")
  [ -n "$n" ] || { echo "run-bench: Xvfb did not start:" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
  tick=$(getconf CLK_TCK)
  # window_run LABEL CPU-TARGET RSS-TARGET [VAR=VALUE...]: CPU % of one core
  # and peak RSS of an idle window. With window_minimise=1 the window is
  # minimised after the warm-up and its CPU measured over minimised_seconds.
  window_minimise=0
  window_run() {
    local label=$1 cpu_target=$2 rss_target=$3
    shift 3
    local seconds=$window_seconds
    [ "$window_minimise" = 1 ] && seconds=$minimised_seconds
    local run_for=$((window_warmup + seconds + 2))
    env -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION DISPLAY=":$n" "$@" \
      /usr/bin/time -f %M -o "$tmp/wrss" "$client" "${run_args[@]}" --seconds "$run_for" \
      >"$tmp/window.out" 2>"$tmp/window.err" &
    local timer=$!
    local pid=
    for _ in $(seq 1 50); do pid=$(pgrep -P "$timer" | head -1 || true); [ -n "$pid" ] && break; sleep 0.1; done
    sleep "$window_warmup"
    if [ "$window_minimise" = 1 ]; then
      local win
      win=$(DISPLAY=":$n" xdotool search --pid "$pid" --name . | head -1 || true)
      [ -n "$win" ] || { echo "run-bench: the client's window was not found" >&2; exit 1; }
      DISPLAY=":$n" timeout 10 xdotool windowminimize --sync "$win" ||
        { echo "run-bench: the client's window did not minimise" >&2; exit 1; }
    fi
    local c0 w0 c1 w1
    c0=$(awk '{ print $14 + $15 }' "/proc/$pid/stat"); w0=$(date +%s%N)
    sleep "$seconds"
    c1=$(awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null || echo "$c0"); w1=$(date +%s%N)
    # The client's own peak (time's figure also covers the child that asks for the rasteriser).
    local own
    own=$(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status" 2>/dev/null || echo "n/a")
    wait "$timer" || true
    local cpu rss
    cpu=$(awk -v c="$((c1 - c0))" -v t="$tick" -v w="$((w1 - w0))" 'BEGIN { printf "%.1f", 100 * c / t / (w / 1e9) }')
    rss=$(awk '{ printf "%.1f", $1 / 1024 }' "$tmp/wrss")
    if [ "$window_minimise" = 1 ]; then
      window_rows+=("| window minimised, $label: user + system CPU over ${seconds} s | ${cpu}% of one core | $cpu_target |")
      return
    fi
    window_rows+=("| window idle, $label: user + system CPU over ${seconds} s | ${cpu}% of one core | $cpu_target |")
    window_rows+=("| window idle, $label: peak resident memory (\`/usr/bin/time -f %M\`; the client's own VmHWM) | ${rss} MiB (${own} MiB) | $rss_target |")
  }
  echo "run-bench: window with no variable set (${window_warmup} + ${window_seconds} s)" >&2
  window_run "no variable set" "under 10%" "under 100 MiB"
  echo "run-bench: window on the software path (${window_warmup} + ${window_seconds} s)" >&2
  window_run "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0" "-" "-" \
    SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
  if command -v openbox >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1; then
    echo "run-bench: window minimised under openbox (${window_warmup} + ${minimised_seconds} s)" >&2
    DISPLAY=":$n" openbox >"$tmp/openbox.log" 2>&1 &
    wm_pid=$!
    sleep 1
    window_minimise=1
    window_run "under openbox, no variable set" "under 3%" "-"
    window_minimise=0
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=
  else
    window_note="The minimised window was not measured: openbox or xdotool is not installed (apt-get install openbox xdotool)."
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
else
  window_note="The window was not measured: Xvfb is not installed (make deps installs it)."
fi

# ---- the table ----------------------------------------------------------------
client_us=$(bench_field FrameRatio client_us)
bare_us=$(bench_field FrameRatio bare_us)
ratio=$(bench_field FrameRatio ratio)
# The commit measured, read before the table is written over.
commit=$(git describe --always 2>/dev/null || echo unknown)
if [ "$commit" != unknown ] && ! git diff --quiet HEAD -- . ':!bench/RESULTS.md' 2>/dev/null; then
  commit="$commit with changes"
fi
{
  echo "# Benchmarks"
  echo
  echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'))," \
       "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end, commit $commit."
  echo "Made by \`make bench\` (bench/run-bench.sh); times are medians."
  echo
  echo "| what | figure | target |"
  echo "|---|---|---|"
  echo "| busiest page frame, headless: client / bare SDL, one run | $(awk -v r="$ratio" 'BEGIN { printf "%.3f", r }') x ($(fmt_time "$client_us" us) / $(fmt_time "$bare_us" us)) | within 1.2 x |"
  echo "| busiest page frame, client alone | $(bench_time ClientFrame) | - |"
  echo "| busiest page frame, bare SDL replay alone ($(awk -v c="$(bench_field BareFrame calls)" 'BEGIN { printf "%d", c }') renderer calls) | $(bench_time BareFrame) | - |"
  echo "| start to first frame, whole process (exec to exit), median of $startup_runs | ${startup_ms} ms | under 150 ms |"
  echo "| in the process, main() to the first frame shown (\`LOTTERY_STARTUP_TIMES\`) | $(phase total) ms | - |"
  for p in sdl+fonts images view server first-frame other; do
    echo "| start-up phase: $p | $(phase "$p") ms | - |"
  done
  echo "| peak resident memory of that run | ${startup_rss} MiB | under 60 MiB |"
  for name in $(awk '$2 == "cpu_time" && $1 ~ /^(Decode|Encode|WrapLongSummary|BuildIssueList)/ && $1 ~ /_median$/ { sub(/_median$/, "", $1); print $1 }' "$tmp/bench.txt"); do
    echo "| $name | $(bench_time "$name") | - |"
  done
  if [ ${#window_rows[@]} -gt 0 ]; then
    printf '%s\n' "${window_rows[@]}"
  fi
  echo
  [ -n "$window_note" ] && { echo "$window_note"; echo; }
  echo "Commands:"
  echo
  echo "- benchmarks: \`$bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true\`"
  shown_args=$(printf '%q ' "${run_args[@]}")
  echo "- start-up: \`LOTTERY_STARTUP_TIMES=1 /usr/bin/time -f %M $client --headless --seconds 0 ${shown_args% }\`, $startup_runs times"
  echo "- window: \`Xvfb :N -screen 0 1280x1024x24\`, then \`DISPLAY=:N /usr/bin/time -f %M $client ${shown_args% } --seconds $((window_warmup + window_seconds + 2))\`," \
       "CPU from /proc/PID/stat (utime + stime) between ${window_warmup} s and $((window_warmup + window_seconds)) s; no input"
  echo "- window minimised: the same under \`openbox\` with \`--seconds $((window_warmup + minimised_seconds + 2))\`, \`xdotool windowminimize\` after ${window_warmup} s, CPU over the next ${minimised_seconds} s"
} >"$out"
cat "$out"
