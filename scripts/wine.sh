#!/usr/bin/env bash
# Runs a Windows program under wine in the project's own prefix,
# build/windows/wine-prefix (TARNVIK_WINEPREFIX names another), never the
# user's: scripts/wine.sh build/windows/apps/cli/tarnvik-calc.exe --help
#
# The first call makes the prefix: wine's own fonts copied in (Debian's
# wine does not load them by itself), the menu builder off so that nothing
# is written into the user's menus, and the null graphics driver, so that
# no display is needed. Then it starts a wine server that stays for five
# minutes after its last program, and makes one call with the standard
# streams closed: the services that wine starts with its first program
# would otherwise inherit the caller's pipes, and a test runner reading
# them would wait for them to end.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# Wine turns the Unix arguments into Windows' UTF-16 command line with the
# Unix locale's character set; in the "C" locale that is ASCII, and every
# other character would be lost before the program starts (Windows itself
# hands a program its command line as UTF-16). The same locale in UTF-8.
for variable in LC_ALL LC_CTYPE LANG; do
  case ${!variable:-} in
    C | POSIX) export "$variable=C.UTF-8" ;;
  esac
done
export WINEPREFIX=${TARNVIK_WINEPREFIX:-$root/build/windows/wine-prefix}
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"

mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
if [ ! -e "$WINEPREFIX/.tarnvik-prefix" ]; then
  echo "wine: making the prefix $WINEPREFIX" >&2
  wineserver --kill 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  wineboot --init </dev/null >/dev/null 2>&1
  wineserver --wait
  fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  cp /usr/share/wine/fonts/* "$fonts/"
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1
  wineserver --wait
  touch "$WINEPREFIX/.tarnvik-prefix"
fi
# The dialog font "MS Shell Dlg" is Microsoft Sans Serif on Windows; wine
# maps it to Tahoma, whose wider letters wrap twelve of the window's
# captions, and has no Microsoft Sans Serif of its own (its name falls
# back to Liberation Sans). Wine's MS Sans Serif has the metrics Microsoft
# Sans Serif was made to match, so the window is measured as on Windows.
# (Wine takes its own replacement list for this name, not FontSubstitutes.)
if [ ! -e "$WINEPREFIX/.tarnvik-dialog-font" ]; then
  wineserver --kill 2>/dev/null || true
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Shell Dlg' /d 'MS Sans Serif' /f \
    </dev/null >/dev/null 2>&1
  wineserver --wait
  touch "$WINEPREFIX/.tarnvik-dialog-font"
fi
# 0: a new server started, so wine's services are still to come;
# 2: one runs already. The server, too, must not hold the caller's streams.
status=0
wineserver --persistent=300 </dev/null >/dev/null 2>&1 || status=$?
if [ "$status" -eq 0 ]; then
  wine cmd /c exit </dev/null >/dev/null 2>&1
fi
flock -u 9
exec 9>&-
exec wine "$@"
