#!/usr/bin/env bash
# Start-up of the Windows window under wine against the floor, a bare
# Win32 dialog from a one-control template, measured in the same run, the
# two programs alternating; the median of several runs of each. Both are
# cross-built with the windows preset (bench/startup_windows/) and run in
# the project's wine prefix (scripts/wine.sh: the null graphics driver, no
# display needed).
#
#   bench/startup_windows.sh [runs]        wall time from process start to
#                                          the window painted and idle
#   bench/startup_windows.sh --cpu [runs]  CPU time of the whole run, shown
#                                          and closed (perf stat task-clock
#                                          of wine's process; the wine
#                                          server's own time is not counted)
#
# runs defaults to 21.
set -euo pipefail
cd "$(dirname "$0")/.."

cpu=0
if [ "${1:-}" = --cpu ]; then
  cpu=1
  shift
fi
runs=${1:-21}
dir=build/windows/bench/startup_windows

scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 fonts-wine
if ((cpu)) && ! command -v perf >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends linux-perf
fi
cmake --preset windows >/dev/null
cmake --build --preset windows --target bench_startup_win_window bench_startup_win_floor >&2

# The prefix made and its server running (for five minutes after the last
# program), then wine called directly, as scripts/wine.sh would.
scripts/wine.sh cmd /c exit </dev/null >/dev/null 2>&1
export WINEPREFIX=${TARNVIK_WINEPREFIX:-$PWD/build/windows/wine-prefix}
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
trap 'wineserver --kill 2>/dev/null || true' EXIT

# Milliseconds of one run. The probe prints "shown <us since 1601>", the
# Windows clock.
one_run() {
  if ((cpu)); then
    perf stat -x, -e task-clock wine "$1" 2>&1 >/dev/null </dev/null |
      awk -F, '$3 == "task-clock" { print $1 }'
  else
    local start=${EPOCHREALTIME/./} line
    line=$(wine "$1" 2>/dev/null </dev/null | tr -d '\r' | grep '^shown ')
    awk -v us=$((${line#shown } - 11644473600000000 - start)) 'BEGIN { print us / 1000 }'
  fi
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { printf "%.2f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One warm-up run each: the first start loads the programs from disk.
one_run "$dir/bench_startup_win_floor.exe" >/dev/null
one_run "$dir/bench_startup_win_window.exe" >/dev/null

floor=() window=()
for ((i = 0; i < runs; i++)); do
  floor+=("$(one_run "$dir/bench_startup_win_floor.exe")")
  window+=("$(one_run "$dir/bench_startup_win_window.exe")")
done

f=$(printf '%s\n' "${floor[@]}" | median)
w=$(printf '%s\n' "${window[@]}" | median)
if ((cpu)); then
  echo "start-up CPU time under wine (task-clock), median of $runs runs:"
else
  echo "start-up under wine to window painted and idle, median of $runs runs:"
fi
echo "  floor (Win32 dialog, one static control): $f ms"
echo "  tarnvik.exe window (74 controls): $w ms"
awk -v f="$f" -v w="$w" 'BEGIN { printf "  difference: %+.2f ms, ratio %.3f\n", w - f, w / f }'
