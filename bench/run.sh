#!/usr/bin/env bash
# Measures the program against a bare Qt window (one top-level, one button) on
# this machine, in this run:
#   - start-up probes, run in turn (bare, instructions, quiz, play, bare, ...)
#     after warm-up rounds, under the offscreen platform and under Xvfb:
#     medians of wall time, CPU time and peak memory, and the median of each
#     round's ratio to the bare window of the same round;
#   - instructions executed by each probe (callgrind, offscreen);
#   - the quiz window's cold first creation, and the micro-benchmarks.
# Usage: bench/run.sh [BUILD_DIR]   (default: build; configure it with
#        -DCMAKE_BUILD_TYPE=Release, the benchmarks are built by default)
# ROUNDS (default 15) and WARMUP (default 3) set the number of probe rounds,
# CALLGRIND_RUNS (default 3) the callgrind runs of each probe; CALLGRIND_KEEP=DIR
# keeps their output files there for callgrind_annotate.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
rounds=${ROUNDS:-15}
warmup=${WARMUP:-3}
callgrind_runs=${CALLGRIND_RUNS:-3}
bare="$build/bench/bare_probe"
probe="$build/bench/startup_probe"
micro="$build/bench/quiz_bench"
for exe in "$bare" "$probe" "$micro"; do
    [ -x "$exe" ] || { echo "missing $exe: build $build first" >&2; exit 1; }
done
for tool in Xvfb valgrind awk; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export QT_HASH_SEED=0 LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
probes=(bare instructions quiz play)

# One probe run: appends "probe wall_ms cpu_ms maxrss_kib [key=value...]" to $2.
run_probe() {
    local name=$1 out=$2 line t0 t1
    t0=$(date +%s%N)
    if [ "$name" = bare ]; then
        line=$("$bare" 2>/dev/null)
    else
        line=$("$probe" "$name" 2>/dev/null)
    fi
    t1=$(date +%s%N)
    awk -v name="$name" -v wall="$(( (t1 - t0) / 1000 ))" '
        { cpu = 0; rss = 0; extra = ""
          for (i = 1; i <= NF; ++i) {
              split($i, kv, "=")
              if (kv[1] == "user_ms" || kv[1] == "sys_ms") cpu += kv[2]
              else if (kv[1] == "maxrss_kib") rss = kv[2]
              else if (kv[1] != "probe") extra = extra " " $i
          }
          printf "%s %.3f %.3f %d%s\n", name, wall / 1000, cpu, rss, extra }' <<<"$line" >>"$out"
}

# Medians per probe, and the median over rounds of each probe's ratio to the
# bare window measured in the same round.
summarise() {
    local file=$1
    awk -v rounds="$rounds" '
        function median(a, n,    i, j, t) {
            for (i = 2; i <= n; ++i) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; --j) a[j + 1] = a[j]; a[j + 1] = t }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        { n[$1]++; r = n[$1]; wall[$1, r] = $2; cpu[$1, r] = $3; rss[$1, r] = $4 }
        END {
            split("bare instructions quiz play", order, " ")
            printf "  %-13s %9s %9s %9s   %11s %10s %10s\n", "probe", "wall ms", "cpu ms", "peak MiB", "wall/bare", "cpu/bare", "mem/bare"
            for (k = 1; k <= 4; ++k) {
                p = order[k]; m = n[p]
                for (i = 1; i <= m; ++i) {
                    w[i] = wall[p, i]; c[i] = cpu[p, i]; s[i] = rss[p, i] / 1024
                    rw[i] = wall[p, i] / wall["bare", i]; rc[i] = cpu[p, i] / cpu["bare", i]; rs[i] = rss[p, i] / rss["bare", i]
                }
                printf "  %-13s %9.1f %9.1f %9.1f   %10.2fx %9.2fx %9.2fx\n", p, median(w, m), median(c, m), median(s, m), median(rw, m), median(rc, m), median(rs, m)
                if (p == "instructions") wall_ratio_instructions = median(rw, m)
                if (p == "play") peak_play = median(s, m)
            }
            printf "RESULT wall_ratio_instructions %.3f\nRESULT peak_play_mib %.2f\n", wall_ratio_instructions, peak_play
        }' "$file"
}

# Paired probe rounds under the platform currently set in the environment.
probe_rounds() {
    local label=$1 out="$work/probes-$1.txt" round name
    : >"$out"
    for ((round = 0; round < warmup; ++round)); do
        for name in "${probes[@]}"; do run_probe "$name" /dev/null; done
    done
    for ((round = 0; round < rounds; ++round)); do
        for name in "${probes[@]}"; do run_probe "$name" "$out"; done
    done
    echo "Start-up probes, $label: medians of $rounds paired rounds"
    summarise "$out" | tee "$work/summary-$label.txt" | grep -v '^RESULT'
}

# The quiz window's first creation in a process, pictures decoded included.
cold_build() {
    local label=$1 out="$work/build-$1.txt" i
    : >"$out"
    for ((i = 0; i < rounds; ++i)); do run_probe build "$out"; done
    awk '{ for (i = 5; i <= NF; ++i) if ($i ~ /^build_ms=/) { split($i, kv, "="); v[++n] = kv[2] } }
         END { for (i = 2; i <= n; ++i) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; --j) v[j + 1] = v[j]; v[j + 1] = t }
               printf "Quiz window, cold first creation (%s): median %.2f ms of %d\n", label, n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2, n }' \
        label="$label" "$out"
}

# Google Benchmark medians: name and time per run, in the benchmark's unit.
micro_benchmarks() {
    local label=$1 filter=$2
    echo "Micro-benchmarks, $label (median of 5 repetitions)"
    "$micro" --benchmark_filter="$filter" --benchmark_min_time=0.1 --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null \
        | awk -F, -v label="$label" '
            $1 ~ /_median"?$/ { name = $1; gsub(/"/, "", name); sub(/\/manual_time_median$/, "", name)
                                printf "  %-40s %10.3f %s\n", name, $3, $5
                                printf "RESULT %s %s %.6f %s\n", label, name, $3, $5 > "/dev/stderr" }' 2>>"$work/micro.txt"
}

echo "Machine: $(nproc) CPUs, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)"
echo "Qt $(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)"
build_type=$(awk -F= '/^CMAKE_BUILD_TYPE:/ { print $2 }' "$build/CMakeCache.txt" 2>/dev/null || true)
echo "Build: $build (${build_type:-unknown})"
[ "$build_type" = Release ] || echo "warning: not a Release build; the numbers will not compare" >&2
echo

# --- offscreen -------------------------------------------------------------
export QT_QPA_PLATFORM=offscreen
unset DISPLAY
probe_rounds offscreen
cold_build offscreen
echo

# --- instructions, offscreen ---------------------------------------------
echo "Instructions executed (callgrind, offscreen, QT_HASH_SEED=0, median of $callgrind_runs runs)"
declare -A instructions
for ((run = 0; run < callgrind_runs; ++run)); do
    for name in "${probes[@]}"; do
        if [ "$name" = bare ]; then cmd=("$bare"); else cmd=("$probe" "$name"); fi
        out="$work/callgrind.$name.$run"
        if ! valgrind --tool=callgrind --callgrind-out-file="$out" "${cmd[@]}" 2>"$out.log" \
            | grep -q "^probe=$name "; then
            echo "callgrind run of $name failed:" >&2
            tail -5 "$out.log" >&2
            exit 1
        fi
        instructions[$name]+="$(awk '/^(summary|totals):/ { print $2; exit }' "$out") "
        [ -n "${CALLGRIND_KEEP:-}" ] && mkdir -p "$CALLGRIND_KEEP" && cp "$out" "$CALLGRIND_KEEP/"
    done
done
median_of() { tr ' ' '\n' | awk 'NF' | sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
for name in "${probes[@]}"; do instructions[$name]=$(median_of <<<"${instructions[$name]}"); done
for name in "${probes[@]}"; do
    awk -v p="$name" -v n="${instructions[$name]}" -v b="${instructions[bare]}" \
        'BEGIN { printf "  %-13s %14d Ir   %6.3fx bare\n", p, n, n / b }'
done
echo

micro_benchmarks offscreen 'CreateQuizWindow|CreateAndGrab|no_paint|painted|repainted|ScriptedRun'
echo

# --- Xvfb --------------------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
probe_rounds Xvfb
cold_build Xvfb
echo
micro_benchmarks Xvfb 'painted|repainted|ScriptedRun'
echo

# --- targets -----------------------------------------------------------------
result() { awk -v k="$2" '$1 == "RESULT" && $2 == k { print $3 }' "$1"; }
micro_result() { awk -v l="$1" -v k="$2" '$2 == l && $3 == k { print $4 " " $5 }' "$work/micro.txt"; }
to_ms() { awk '{ v = $1; if ($2 == "us") v /= 1000; else if ($2 == "ns") v /= 1e6; else if ($2 == "s") v *= 1000; printf "%.3f", v }'; }
check() {  # description value limit unit
    awk -v d="$1" -v v="$2" -v l="$3" -v u="$4" \
        'BEGIN { printf "  %-58s %9.3f%s  (at most %s%s)  %s\n", d, v, u, l, u, (v <= l ? "met" : "NOT MET") }'
}
echo "Targets"
check "start-up to MODE D'EMPLOI, instructions executed / bare" \
    "$(awk -v n="${instructions[instructions]}" -v b="${instructions[bare]}" 'BEGIN { print n / b }')" 1.2 x
check "start-up to MODE D'EMPLOI, paired wall time / bare (Xvfb)" "$(result "$work/summary-Xvfb.txt" wall_ratio_instructions)" 1.25 x
check "start-up to MODE D'EMPLOI, paired wall time / bare (offscreen)" "$(result "$work/summary-offscreen.txt" wall_ratio_instructions)" 1.25 x
check "start, button, quiz's first frame, instructions exec. / bare" \
    "$(awk -v n="${instructions[quiz]}" -v b="${instructions[bare]}" 'BEGIN { print n / b }')" 2.0 x
check "page turn painted and flushed (Xvfb)" "$(micro_result Xvfb BM_ShowNextPage/painted | to_ms)" 5 " ms"
check "ValidatePage without painting (offscreen)" "$(micro_result offscreen BM_ValidatePage/no_paint | to_ms)" 0.3 " ms"
check "ShowNextPage without painting (offscreen)" "$(micro_result offscreen BM_ShowNextPage/no_paint | to_ms)" 0.3 " ms"
check "peak memory of a whole run (Xvfb)" "$(result "$work/summary-Xvfb.txt" peak_play_mib)" 40 " MiB"
