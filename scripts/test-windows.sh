#!/usr/bin/env bash
# The Windows build's tests, under wine: builds the `windows` preset
# (tarnvik.exe, tarnvik-calc.exe, the tests, the installer and zip) with
# Debian's mingw-w64, and runs
#   - each unit test program once under wine (ctest --preset windows),
#     the window's among them: test_windows_window opens the real window
#     and drives its controls as a user's input does;
#   - every golden file through tarnvik-calc.exe, byte for byte as natively
#     (the native runner in build/release with TARNVIK_CALC_COMMAND);
#   - what only Windows does differently: input redirected from a file,
#     an -o path beyond ASCII;
#   - tarnvik.exe --help and an unknown argument (status 2);
#   - the programs' DLL imports: Windows' own only; the window's manifest
#     and version resource;
#   - the installer, silently: installs the programs so that they run,
#     and uninstalls without a trace.
# Needs the release build (scripts/test.sh makes it first). Wine runs in a
# private prefix, build/windows/wine-prefix (scripts/wine.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 fonts-wine nsis googletest \
  python3-markdown

start=$SECONDS
jobs=$(nproc)
wine_run() { scripts/wine.sh "$@"; }
fail() {
  echo "test-windows: $*" >&2
  exit 1
}
# The prefix's wine server was started by these tests: it ends with them.
stop_wine() { WINEPREFIX="$PWD/build/windows/wine-prefix" wineserver --kill 2>/dev/null || true; }
trap stop_wine EXIT

echo "== windows: configure and build" >&2
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"
cmake --build --preset windows -j "$jobs" --target windows-packages
echo "== windows: built in $((SECONDS - start)) s" >&2

calc=$PWD/build/windows/apps/cli/tarnvik-calc.exe
version=$(sed -n 's/^project(tarnvik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
base=build/windows/tarnvik-$version-windows-x64
[ -f "$base-setup.exe" ] && [ -f "$base.zip" ] || fail "the installer or the zip was not made"
zipped=$(cmake -E tar tf "$base.zip")
for f in tarnvik.exe tarnvik-calc.exe "User guide.html" LICENSE.txt; do
  grep -qxF "tarnvik-$version-windows-x64/$f" <<<"$zipped" || fail "the zip holds no $f: $zipped"
done
# Every link of the guide's contents leads to a heading.
guide="build/windows/packages/tarnvik-$version-windows-x64/User guide.html"
for anchor in $(grep -o 'href="#[^"]*"' "$guide" | sed 's/^href="#//; s/"$//' | sort -u); do
  grep -qF "id=\"$anchor\"" "$guide" || fail "the guide links to #$anchor, which it does not have"
done

echo "== windows: DLL imports" >&2
# Windows' own DLLs; the C and C++ runtimes are linked in (-static).
# Windows spells DLL names in any case.
allowed='^(kernel32|msvcrt|shell32|user32|gdi32|advapi32|comctl32|comdlg32|ole32|oleaut32|oleacc|uxtheme|msimg32|shlwapi)\.dll$'
for exe in build/windows/packages/*/*.exe; do
  imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
  [ -n "$imports" ] || fail "no import table read from $exe"
  while read -r dll; do
    [[ ${dll,,} =~ $allowed ]] || fail "$exe imports $dll, which Windows does not have"
  done <<<"$imports"
  echo "$(basename "$exe"): $(echo $imports)" >&2
done
# The window's own resources: the manifest (visual styles, per-monitor
# DPI, the user's rights, UTF-8) and the version with the licence.
window=build/windows/packages/tarnvik-$version-windows-x64/tarnvik.exe
for text in 'Microsoft.Windows.Common-Controls' PerMonitorV2 asInvoker '>UTF-8<'; do
  grep -qaF "$text" "$window" || fail "tarnvik.exe's manifest lacks $text"
done
resources=$(strings -el "$window")
for text in 'Tarnvik Calculator' "$version" 'MIT licence'; do
  grep -qF "$text" <<<"$resources" || fail "tarnvik.exe's version resource lacks $text"
done

echo "== windows: wine prefix and server" >&2
wine_run cmd /c exit </dev/null >/dev/null

echo "== windows: the window's own command line" >&2
exe=build/windows/apps/windows/tarnvik.exe
wine_run "$exe" --help </dev/null | grep -q '^Usage: tarnvik \[OPTION\]' || fail "tarnvik.exe --help printed no usage"
status=0
wine_run "$exe" --no-such-option </dev/null >/dev/null 2>"$PWD/build/windows/unknown.err" || status=$?
[ "$status" -eq 2 ] && grep -q 'unknown argument "--no-such-option"' build/windows/unknown.err ||
  fail "tarnvik.exe with an unknown argument: status $status, $(cat build/windows/unknown.err)"

echo "== windows: unit tests under wine, each program once" >&2
ctest --preset windows -j "$jobs"

echo "== windows: golden files through tarnvik-calc.exe" >&2
cmake --build --preset release --target test_cli_golden >/dev/null
TARNVIK_CALC_COMMAND="$PWD/scripts/wine.sh $calc" \
  ctest --test-dir build/release -R '^golden_' -j "$jobs" --output-on-failure

echo "== windows: redirected input and a path beyond ASCII" >&2
scratch=build/windows/scratch
rm -rf "$scratch" && mkdir -p "$scratch"
native=build/release/apps/cli/tarnvik-calc
printf '%s\n' '{"sensor":"QA70","unit":"kg/h","process-pressure":"7"}' '{"sensor":"QA30","pipe":"NPS 3 Sch 40"}' \
  >"$scratch/lines.jsonl"
"$native" --batch <"$scratch/lines.jsonl" >"$scratch/native.jsonl"
wine_run "$calc" --batch <"$scratch/lines.jsonl" >"$scratch/windows.jsonl"
cmp "$scratch/native.jsonl" "$scratch/windows.jsonl" || fail "--batch from a file differs from the native output"
name=$'Hall \xc3\x96st \xe2\x80\x93 FT-101.html'
SOURCE_DATE_EPOCH=1715904000 "$native" sheet --sensor QA30 --customer $'G\xc3\xb6teborg' -o "$scratch/native.html"
SOURCE_DATE_EPOCH=1715904000 wine_run "$calc" sheet --sensor QA30 --customer $'G\xc3\xb6teborg' -o "$scratch/$name"
[ -f "$scratch/$name" ] || fail "sheet -o wrote no file named \"$name\": $(ls "$scratch")"
cmp "$scratch/native.html" "$scratch/$name" || fail "the sheet written under wine differs from the native one"

echo "== windows: the installer, silently" >&2
prefix=build/windows/wine-prefix
home="$prefix/drive_c/users/$(whoami)"
installed="$home/AppData/Local/Programs/Tarnvik Calculator"
menu="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tarnvik Calculator"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TarnvikCalculator'
wine_run "$base-setup.exe" /S </dev/null
for f in tarnvik.exe tarnvik-calc.exe "User guide.html" LICENSE.txt Uninstall.exe; do
  [ -f "$installed/$f" ] || fail "the installer put no $f in $installed"
done
for f in "Tarnvik Calculator.lnk" "User guide.lnk"; do
  [ -f "$menu/$f" ] || fail "the installer made no Start-menu entry $f"
done
wine_run reg query "$key" </dev/null | tr -d '\r' | grep -q 'DisplayVersion *REG_SZ *'"$version" ||
  fail "the installer registered no uninstaller"
for program in "$installed"/*.exe; do
  [ "$(basename "$program")" = Uninstall.exe ] && continue
  first=$(wine_run "$program" --version </dev/null | head -n 1)
  case $first in
    "tarnvik-calc $version" | "tarnvik $version") ;;
    *) fail "the installed $(basename "$program") --version printed: $first" ;;
  esac
done
[ "$(wine_run "$installed/tarnvik-calc.exe" --sensor QA40 --section DN50 --unit m3/h --json </dev/null)" = \
  "$("$native" --sensor QA40 --section DN50 --unit m3/h --json)" ] || fail "the installed tarnvik-calc.exe differs"

# The uninstaller copies itself away and goes on after its first process.
wine_run "$installed/Uninstall.exe" /S </dev/null
for _ in $(seq 1 60); do
  [ -e "$installed" ] || [ -e "$menu" ] || break
  sleep 0.5
done
[ ! -e "$installed" ] || fail "the uninstaller left $(ls "$installed")"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu folder"
if wine_run reg query "$key" </dev/null >/dev/null 2>&1; then fail "the uninstall key is still there"; fi

echo "== windows: done in $((SECONDS - start)) s" >&2
