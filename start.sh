#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Grafinka and starts it. The program prepares its working folder
# itself: ${XDG_DATA_HOME:-~/.local/share}/grafinka, or the one given by
# --katalog. Every option but --pelna goes to the program.
set -e

ZRODLA=$(cd "$(dirname "$0")" && pwd)
BUDOWA="$ZRODLA/build"
PROGRAM=grafinka
BEZ_OKNA=""

# Take --pelna out and keep the other arguments, spaces and all.
n=$#
while [ "$n" -gt 0 ]; do
  a=$1
  shift
  n=$((n - 1))
  case "$a" in
    --pelna) PROGRAM=grafinka-pelna ;;
    *)
      case "$a" in -h | --help | --version) BEZ_OKNA=1 ;; esac
      set -- "$@" "$a"
      ;;
  esac
done

if [ -n "$BEZ_OKNA" ]; then
  case " $* " in
    *" --version "*) ;;
    *)
      cat <<TEKST
Użycie: ./start.sh [--pelna] [OPCJE PROGRAMU]

Buduje program Grafinka w katalogu build/ i uruchamia go z podanymi opcjami.
  --pelna   pełne wydanie: wszystkie jedenaście rodzajów funkcji (ten sam
            katalog roboczy i ten sam plik ustawień)

TEKST
      ;;
  esac
fi

echo "Grafinka: sprawdzam pakiety..." >&2
"$ZRODLA/scripts/pakiety.sh" --xvfb >&2

# A window needs a display; say how to get one before spending time on the build.
# The packages come first, so that xvfb-run is there when the message names it.
if [ -z "$BEZ_OKNA" ] && [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  cat >&2 <<TEKST
Grafinka: brak ekranu graficznego (zmienne DISPLAY i WAYLAND_DISPLAY są puste).
Uruchom program na pulpicie albo na ekranie wirtualnym:
  xvfb-run -a ./start.sh
(pakiet xvfb z poleceniem xvfb-run jest już zainstalowany).
TEKST
  exit 1
fi

echo "Grafinka: buduję program w $BUDOWA ..." >&2
if [ -f "$BUDOWA/CMakeCache.txt" ]; then
  cmake -S "$ZRODLA" -B "$BUDOWA" >/dev/null
else
  cmake -S "$ZRODLA" -B "$BUDOWA" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Both editions, so either can be started from the same build at any time; the
# build folder holds the lessons and label bitmaps a first start copies.
cmake --build "$BUDOWA" --target grafinka grafinka-pelna grafinka-plik >&2

exec "$BUDOWA/$PROGRAM" "$@"
