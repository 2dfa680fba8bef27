#!/usr/bin/env bash
# callgrind instructions per --batch line: the difference between the
# first 200 lines and all 2,200, divided by 2,000, so that start-up and
# exit cancel out. The lines are bench/data/batch-mix.jsonl, a real mix
# (every sensor type, section, range, gas, unit, reference and flow type,
# process and inlet conditions, odd texts, about 5 % rejected); with
# --generated, the lines of generate_batch_lines.sh instead. Usage:
#   tests/cli/measure_batch_instructions.sh [--generated] [path/to/tarnvik-calc]
set -euo pipefail
here=$(dirname "$0")
mix="$here/../../bench/data/batch-mix.jsonl"
generated=0
if [ "${1:-}" = "--generated" ]; then
  generated=1
  shift
fi
calc=${1:-build/release/apps/cli/tarnvik-calc}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

lines() {
  if [ "$generated" = 1 ]; then
    "$here/generate_batch_lines.sh" "$1"
  else
    head -n "$1" "$mix"
  fi
}

instructions() {
  lines "$1" >"$work/lines.jsonl"
  if [ "$(wc -l <"$work/lines.jsonl")" -ne "$1" ]; then
    echo "fewer than $1 lines in $mix" >&2
    exit 1
  fi
  # A rejected line makes the exit status 1; the count is still whole.
  { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$calc" --batch \
    <"$work/lines.jsonl" 2>&1 >/dev/null || true; } | sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}

small=$(instructions 200)
large=$(instructions 2200)
echo "200 lines: $small instructions; 2200 lines: $large instructions"
echo "per line: $(((large - small) / 2000))"
