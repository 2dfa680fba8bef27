#!/usr/bin/env python3
"""Fails when a driver's source names a control of the calculator window by
its numeric identifier (1000 to 1056) instead of by a named constant or a
role: a number copied into a driver silently goes stale.

    no_control_ids.py APPS_FOLDER   scan the drivers; exit 1 naming file:line
    no_control_ids.py --self-test   check the scanner on a table of lines

A number counts as a whole token only: 1000.0, 0.1005, 10240 and x1001 are
other things, and so is a quantity with its unit after it ("1000 hPa").
"""
import os
import re
import sys

EXTENSIONS = ('.cpp', '.h', '.js', '.mjs', '.css', '.html')
# Installed test tools and build output are not the drivers' source.
SKIPPED_FOLDERS = {'node_modules', 'build'}

CONTROL_ID = re.compile(
    r'(?<![0-9A-Za-z_.])(10[0-4][0-9]|105[0-6])(?![0-9A-Za-z_]|\.[0-9]| (?:hPa|mm)\b)')


def ids_in(line):
    return [m.group(1) for m in CONTROL_ID.finditer(line)]


def scan(root):
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED_FOLDERS)
        for name in sorted(files):
            if not name.endswith(EXTENSIONS):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    ids = ids_in(line)
                    if ids:
                        found.append(f'{os.path.relpath(path)}:{number}: {", ".join(ids)}: {line.strip()}')
    return found


SELF_TEST = [
    # (name, line, identifiers found)
    ('literal argument', 'api.choose(1045, 6);', ['1045']),
    ('css attribute selector', '.kind-output[data-id="1005"] {', ['1005']),
    ('object key', 'const WIDENED = { 1002: 90, 1029: 90 };', ['1002', '1029']),
    ('comparison', 'if (c.id === 1027) {', ['1027']),
    ('in a comment', '// the box 1000 shows', ['1000']),
    ('at a sentence end', '// the box is 1000.', ['1000']),
    ('first and last', 'ids 1000 and 1056', ['1000', '1056']),
    ('a kibibyte', 'kMaxLineBytes == 1024 * 1024', ['1024', '1024']),
    ('just outside', '999 1057 1060', []),
    ('a decimal', 'const scale = 1000.0;', []),
    ('fraction digits', 'x = 0.1005', []),
    ('longer number', 'n = 10240', []),
    ('inside a name', 'kBox1001 = x1001', []),
    ('exponent', 'limit = 1e3', []),
    ('css length', 'width: 1002px', []),
    ('a pressure', "'(20 °C, 1000 hPa)'", []),
    ('a diameter', 'up to 2000 mm, 1050 mm', []),
    ('a unit only after a blank', 'box 1000 hPascal', ['1000']),
]


def self_test():
    failures = [f'{name}: {line!r} gives {ids_in(line)}, not {want}'
                for name, line, want in SELF_TEST if ids_in(line) != want]
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ['--self-test']:
        return self_test()
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print(__doc__, file=sys.stderr)
        return 2
    found = scan(argv[1])
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} line(s) name a control by its number: use the named constant '
              '(C++ id::k...) or the control table the bindings export (JS).', file=sys.stderr)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
