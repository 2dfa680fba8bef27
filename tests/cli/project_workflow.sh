#!/usr/bin/env bash
# A project file through the real tarnvik-calc, as a user works with it:
# new, add (and its refusals), replace, remove, import a customer's list,
# list, export and report; reading never changes the file, a failed write
# (a file-size limit, as a full disk) leaves it as it was, and the same
# project is always the same bytes.
#
#   project_workflow.sh TARNVIK_CALC
set -uo pipefail
calc=$(realpath "$1")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work" || exit 1
export LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=1715904000
failed=0

fail() {
    echo "FAIL $*" >&2
    failed=1
}

# expect STATUS NAME COMMAND...: runs the command, checks its exit status.
expect() {
    local want=$1 name=$2
    shift 2
    "$@" >"$name.out" 2>"$name.err"
    local got=$?
    ((got == want)) || fail "$name: exit status $got, expected $want: $(cat "$name.err")"
}

same_file() { cmp -s "$1" "$2" || fail "$3: $1 changed"; }

expect 0 new "$calc" project new plant.json --title "Hall B extension" --customer "Nordvik Tryckluft AB"
cp plant.json empty.json
expect 2 new_again "$calc" project new plant.json --title "Other"
same_file plant.json empty.json new_again

expect 0 add_fits "$calc" project add plant.json --tag FT-101 --sensor QA40 --section DN25 \
    --range S --unit m3/h --required-min 2 --required-max 200
grep -q '^Verdict  *fits$' add_fits.out || fail "add_fits: no verdict line: $(cat add_fits.out)"
cp plant.json one.json
expect 2 add_same_tag "$calc" project add plant.json --tag FT-101 --sensor QA30 --diameter 80
same_file plant.json one.json add_same_tag
expect 2 add_refused "$calc" project add plant.json --tag FT-109 --sensor QA70 --process-pressure -1.5
same_file plant.json one.json add_refused
expect 1 add_misses "$calc" project add plant.json --tag FT-102 --sensor QA60 --section DN25 \
    --range L --unit Nm3/h --required-min 5 --required-max 60
grep -q "32 % above the sensor's 45.3 Nm3/h" add_misses.out || fail "add_misses: no reason"
expect 0 replace "$calc" project add plant.json --tag FT-102 --replace --sensor QA60 \
    --section DN25 --range S --unit Nm3/h --required-min 5 --required-max 60
[[ $(grep -c '"tag"' plant.json) == 2 ]] || fail "replace: not two points"
grep -q '"range": "S"' plant.json || fail "replace: the point was not replaced"

# Reading changes nothing: not the bytes, not the time.
cp -p plant.json before.json
expect 0 list "$calc" project list plant.json
expect 0 list_json "$calc" project list plant.json --json
[[ $(wc -l <list_json.out) == 2 ]] || fail "list_json: not one line per point"
same_file plant.json before.json list
[[ plant.json -nt before.json || before.json -nt plant.json ]] && fail "list: the file's time changed"

# The same project, the same bytes: removing what was added gives the
# file back.
expect 0 add_third "$calc" project add plant.json --tag FT-103 --sensor QA30 --pipe "NPS 3 Sch 40"
expect 0 remove "$calc" project remove plant.json --tag FT-103
same_file plant.json before.json remove
expect 2 remove_missing "$calc" project remove plant.json --tag FT-103

# A write cut short by the file-size limit leaves the old file.
big_note=$(head -c 100000 /dev/zero | tr '\0' x)
(
    ulimit -f 4
    trap '' XFSZ
    "$calc" project add plant.json --tag FT-104 --note "$big_note" --sensor QA40 >limit.out 2>limit.err
    echo $? >limit.status
)
[[ $(cat limit.status) == 1 ]] || fail "limit: exit status $(cat limit.status), expected 1"
grep -q "the file is as it was" limit.err || fail "limit: the failure is not said: $(cat limit.err)"
same_file plant.json before.json limit
[[ $(ls -A | grep -c '^\.\|tmp') == 0 ]] || fail "limit: a temporary file was left: $(ls -A)"

# A customer's list: quoted fields, an embedded line break, a BOM and
# CRLF; bad rows are reported by line, the others imported.
printf '\xEF\xBB\xBFtag,note,sensor,pipe,unit,required-min,required-max\r\nFT-201,"Dryer 2, ""wet"" side\r\nafter the filter",QA30,NPS 3 Sch 40,m3/h,20,700\r\nFT-202,short\r\nFT-101,duplicate,QA40,,m3/h,,\r\nFT-203,,QA70,,kg/h,,100\r\n' >points.csv
expect 1 import "$calc" project import plant.json <points.csv
grep -q '^2 points imported into plant.json; 2 rows left out$' import.out ||
    fail "import: $(cat import.out)"
grep -q 'line 4: 2 fields where the header has 7' import.err || fail "import: $(cat import.err)"
grep -q 'line 5: the tag "FT-101" is already in the project' import.err ||
    fail "import: $(cat import.err)"
expect 0 export "$calc" project export plant.json --csv
[[ $(grep -c '^FT-' export.out) == 4 ]] || fail "export: $(cat export.out)"
grep -q '^FT-201,"Dryer 2, ""wet"" side' export.out || fail "export: the note is not quoted"
# A new list into a new file.
expect 0 import_new "$calc" project import fresh.json < <(printf 'tag,sensor\nA,QA40\n')
expect 0 list_fresh "$calc" project list fresh.json

# A point the file cannot hold is refused before anything is written.
cp plant.json before.json
printf '{"format": "tarnvik-project", "version": 1, "points": [{"tag": "X", "inputs": {"colour": "red"}}]}\n' >bad.json
cp bad.json bad-before.json
expect 2 add_to_bad "$calc" project add bad.json --tag Y --sensor QA40
same_file bad.json bad-before.json add_to_bad
expect 2 list_bad "$calc" project list bad.json
grep -q 'bad.json: point "X": unknown input "colour"' list_bad.err || fail "list_bad: $(cat list_bad.err)"

expect 0 report "$calc" project report fresh.json -o fresh.html
grep -q '<article class="sheet">' fresh.html || fail "report: no sheet in fresh.html"
expect 0 report_all "$calc" project report plant.json -o plant.html
[[ $(grep -c '<article class="sheet">' plant.html) == 4 ]] || fail "report_all: not one sheet per point"

if ((failed)); then
    echo "project workflow: failures above" >&2
    exit 1
fi
echo "project workflow: all checks pass" >&2
