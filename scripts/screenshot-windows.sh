#!/usr/bin/env bash
# A picture of the Windows window tarnvik.exe as wine draws it, frame and
# caption bar included (wine's own desktop window on Xvfb, so wine draws
# the frame as Windows does), at 100 % or another scale:
#
#   scripts/screenshot-windows.sh OUT.png           100 % (96 dpi)
#   scripts/screenshot-windows.sh --dpi 192 OUT.png 200 %
#   scripts/screenshot-windows.sh --pipe-sizes OUT.png
#                                the pipe sizes dialog (Ctrl+D) with
#                                "2 inch" in its filter
#   scripts/screenshot-windows.sh --box-menu OUT.png
#                                the menu of the profile factor's box (a
#                                right click): its own entries and the
#                                window's commands
#   scripts/screenshot-windows.sh --marked OUT.png
#                                QA70 with "100 psig" typed into the process
#                                pressure box: its red frame, and its menu
#                                (Shift+F10) offering the conversion
#   scripts/screenshot-windows.sh --project-points OUT.png
#                                the list of a project's points (Ctrl+L), the
#                                project made by the native tarnvik-calc
#                                (build/release) and opened again at start
#
# Uses its own wine prefix per scale (build/windows/wine-prefix-x11-DPI),
# with wine's X11 driver instead of the tests' null driver, so the tests'
# prefix is never touched. Needs the windows build (tarnvik.exe).
set -euo pipefail
cd "$(dirname "$0")/.."

dpi=96
what=window
while [ $# -gt 1 ]; do
  case $1 in
    --dpi) dpi=$2; shift 2 ;;
    --pipe-sizes) what=pipe-sizes; shift ;;
    --box-menu) what=box-menu; shift ;;
    --marked) what=marked; shift ;;
    --project-points) what=project-points; shift ;;
    *) break ;;
  esac
done
out=${1:?usage: $0 [--dpi DPI] OUT.png}
exe=${TARNVIK_EXE:-build/windows/apps/windows/tarnvik.exe}
[ -f "$exe" ] || {
  echo "screenshot-windows: no $exe (cmake --build --preset windows --target tarnvik)" >&2
  exit 1
}
need=()
command -v xvfb-run >/dev/null || need+=(xvfb xauth)
command -v import >/dev/null || need+=(imagemagick)
command -v xwininfo >/dev/null || need+=(x11-utils)
[ "$what" = window ] || command -v xdotool >/dev/null || need+=(xdotool)
((${#need[@]} == 0)) || scripts/install-deps.sh "${need[@]}"

prefix=$PWD/build/windows/wine-prefix-x11-$dpi
export TARNVIK_WINEPREFIX=$prefix
if [ ! -e "$prefix/.tarnvik-x11" ]; then
  scripts/wine.sh cmd /c exit </dev/null >/dev/null
  export WINEPREFIX=$prefix WINEDEBUG=-all
  wineserver --kill 2>/dev/null || true
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11 /f </dev/null >/dev/null 2>&1
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    </dev/null >/dev/null 2>&1
  wineserver --wait
  touch "$prefix/.tarnvik-x11"
fi

if [ "$what" = project-points ]; then
  calc=${TARNVIK_CALC:-build/release/apps/cli/tarnvik-calc}
  # The project where a Windows user keeps documents, so that the picture
  # shows a Windows path; the settings folder is the picture's own.
  shots="$prefix/drive_c/users/Public/Documents/Hall B"
  settings=$PWD/build/windows/screenshot-settings
  rm -rf "$shots" "$settings" && mkdir -p "$shots" "$settings"
  "$calc" project new "$shots/plant.json" --title "Hall B compressed air" --customer "Nordvik AB"
  "$calc" project add "$shots/plant.json" --tag FT-101 --note "compressor outlet" --sensor QA70 \
    --unit Nm3/h --process-pressure 7 --required-min 150 --required-max 900 >/dev/null || true
  "$calc" project add "$shots/plant.json" --tag FT-102 --note "ring main west" --sensor QA30 \
    --pipe "NPS 2 Sch 40" --unit Nm3/h --required-max 250 >/dev/null || true
  "$calc" project add "$shots/plant.json" --tag FT-103 --note "paint shop" --sensor QA60 \
    --section DN25 --range L --unit Nm3/h --required-max 60 >/dev/null || true
  "$calc" project add "$shots/plant.json" --tag FT-104 --note "spare" --sensor QA40 \
    --section DN50 --unit Nm3/h >/dev/null || true
  printf '%s' 'C:\users\Public\Documents\Hall B\plant.json' >"$settings/last-project"
  # Wine sees the Unix root as drive Z:.
  TARNVIK_SETTINGS_DIR="Z:${settings//\//\\}"
  export TARNVIK_SETTINGS_DIR
fi

# The desktop a little larger than the window at this scale.
width=$((1024 * dpi / 96))
height=$((720 * dpi / 96))
export out exe width height what dpi
xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
  set -euo pipefail
  scripts/wine.sh explorer "/desktop=tarnvik,${width}x${height}" "$exe" </dev/null >/dev/null 2>&1 &
  for _ in $(seq 150); do
    sleep 0.2
    xwininfo -root -tree 2>/dev/null | grep -q "Tarnvik Calculator V3.3" && break
  done
  sleep 2
  if [ "$what" = box-menu ]; then
    # The profile factor box; the window sits at the desktop corner.
    xdotool mousemove $((95 * dpi / 96)) $((259 * dpi / 96)) click 3
    sleep 1
  fi
  if [ "$what" = marked ]; then
    # With the mouse (the window sits at the desktop corner; the arrow
    # keys do not reach wine here): QA70, the seventh entry of the sensor
    # list; a double click on the process pressure text selects it, the
    # typing replaces it, and a right click opens the box menu.
    # (TARNVIK_QA70_Y: where QA70 is in the open list, at 96 dpi.)
    xdotool mousemove $((141 * dpi / 96)) $((81 * dpi / 96)) click 1
    sleep 0.5
    xdotool mousemove $((80 * dpi / 96)) $((${TARNVIK_QA70_Y:-176} * dpi / 96)) click 1
    sleep 0.5
    xdotool mousemove $((612 * dpi / 96)) $((376 * dpi / 96)) click --repeat 2 1
    sleep 0.3
    xdotool type --delay 50 "100 psig"
    sleep 0.5
    # At the box corner, so that the menu leaves its text in sight.
    xdotool mousemove $((650 * dpi / 96)) $((381 * dpi / 96)) click 3
    sleep 1
  fi
  if [ "$what" = project-points ]; then
    xdotool key ctrl+l
    sleep 2
  fi
  if [ "$what" = pipe-sizes ]; then
    xdotool key ctrl+d
    sleep 2
    xdotool type --delay 50 "2 inch"
    sleep 1
  fi
  import -window root "$out"
  WINEPREFIX=$TARNVIK_WINEPREFIX wineserver --kill 2>/dev/null || true
  wait || true
'
echo "screenshot-windows: $out" >&2
