#!/usr/bin/env bash
# Opening and checking a large project against --batch on the same lines:
# makes a project of POINTS points (default 20,000) from batch lines (the
# mixed lines of generate_batch_lines.sh, or a file given), each with a
# tag and a required range, then times `project list --json` and
# `--batch` alternately and prints the medians and their ratio. Usage:
#   tests/cli/measure_project.sh [path/to/tarnvik-calc] [runs] [points] [lines.jsonl]
set -euo pipefail
calc=${1:-build/release/apps/cli/tarnvik-calc}
runs=${2:-5}
points=${3:-20000}
source_lines=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [[ -n "$source_lines" ]]; then
  awk -v n="$points" '{ l[NR] = $0 } END { for (i = 0; i < n; i++) print l[i % NR + 1] }' \
    "$source_lines" >"$work/base.jsonl"
else
  "$(dirname "$0")/generate_batch_lines.sh" "$points" >"$work/base.jsonl"
fi
# The same lines as points: a tag and a required range each, so that
# both runs judge a verdict.
python3 - "$work/base.jsonl" "$work/lines.jsonl" "$work/project.json" <<'PY'
import json, sys
src, lines_out, project_out = sys.argv[1:4]
points = []
with open(src) as f, open(lines_out, "w") as lines:
    for i, line in enumerate(f):
        inputs = json.loads(line)
        tag = "P-%05d" % (i + 1)
        lines.write(json.dumps(dict(inputs, **{"tag": tag, "required-min": "1", "required-max": "100"})) + "\n")
        # A number stands for its text in a batch line; a project file
        # holds texts (as-typed stays true or false).
        texts = {k: v if isinstance(v, (bool, str)) else json.dumps(v) for k, v in inputs.items()}
        points.append({"tag": tag, "inputs": texts,
                       "required-min": "1", "required-max": "100"})
with open(project_out, "w") as p:
    json.dump({"format": "tarnvik-project", "version": 1, "points": points}, p, indent=2)
PY

now() { date +%s.%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
: >"$work/list.t"
: >"$work/batch.t"
for ((r = 0; r < runs; r++)); do
  t0=$(now); "$calc" project list "$work/project.json" --json >"$work/list.out" 2>/dev/null || true; t1=$(now)
  echo "$t0 $t1" | awk '{ print $2 - $1 }' >>"$work/list.t"
  t0=$(now); "$calc" --batch <"$work/lines.jsonl" >"$work/batch.out" 2>/dev/null || true; t1=$(now)
  echo "$t0 $t1" | awk '{ print $2 - $1 }' >>"$work/batch.t"
done
list=$(median <"$work/list.t")
batch=$(median <"$work/batch.t")
echo "points: $points, runs: $runs (alternating)"
echo "project list --json: median ${list} s"
echo "--batch same lines:  median ${batch} s"
echo "ratio list/batch:    $(awk -v a="$list" -v b="$batch" 'BEGIN { printf "%.2f", a / b }')"
# The same answers: a project's results are the batch line's.
if ! cmp -s "$work/list.out" "$work/batch.out"; then
  echo "project list and --batch disagree" >&2
  exit 1
fi
echo "project list and --batch agree on every point"
