#!/usr/bin/env bash
# Start-up of the calculator window against the floor (a minimal Qt dialog
# with one label) in callgrind instructions: the same two bench programs
# as bench/startup.sh, each run once under Xvfb until its window is first
# painted and idle, then closed. Instructions repeat from run to run
# whatever else the machine does, so this splits the start-up where the
# CPU time cannot.
#
#   bench/startup_instructions.sh [folder]
#
# With a folder, the two callgrind profiles are kept there
# (callgrind.floor, callgrind.window) for callgrind_annotate --inclusive=yes.
# TARNVIK_BENCH_DIR points at another build's bench programs.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${TARNVIK_BENCH_DIR:-build/release/bench/startup}
keep=${1:-}

if [ -z "${TARNVIK_BENCH_DISPLAY:-}" ]; then
  scripts/install-deps.sh valgrind
  if [ -z "${TARNVIK_BENCH_DIR:-}" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target bench_startup_window bench_startup_floor
  fi
  exec xvfb-run -a -s '-screen 0 1024x768x24' env TARNVIK_BENCH_DISPLAY=1 "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -z "$keep" ] || mkdir -p "$keep"

instructions() {
  local out=/dev/null
  [ -z "$keep" ] || out="$keep/callgrind.$1"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$dir/bench_startup_$1" \
    2>"$work/$1.log" >/dev/null
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/$1.log"
}

floor=$(instructions floor)
window=$(instructions window)
echo "start-up instructions (callgrind) under Xvfb, to the window painted and idle:"
echo "  floor (Qt dialog, one label): $floor"
echo "  tarnvik window (74 controls): $window"
awk -v f="$floor" -v w="$window" 'BEGIN { printf "  difference: %+d, ratio %.3f\n", w - f, w / f }'
