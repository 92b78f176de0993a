#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Grafinka, prepares its working folder and starts it there.
#
# The program opens "Ustawienia.rob" and the label bitmaps in its current
# folder, so every user keeps one working folder outside the build tree:
# ${XDG_DATA_HOME:-~/.local/share}/grafinka, or the folder given by --katalog.
set -e

ZRODLA=$(cd "$(dirname "$0")" && pwd)
BUDOWA="$ZRODLA/build"
KATALOG="${XDG_DATA_HOME:-$HOME/.local/share}/grafinka"
PROGRAM=grafinka

uzycie() {
  cat <<TEKST
Użycie: ./start.sh [--pelna] [--katalog KATALOG]

Buduje program Grafinka w katalogu build/, przygotowuje katalog roboczy
i uruchamia w nim program.

  --pelna            pełne wydanie: wszystkie jedenaście rodzajów funkcji
                     i wszystkie przyciski paska narzędzi (ten sam katalog
                     roboczy i ten sam plik ustawień)
  --katalog KATALOG  katalog roboczy (domyślnie ${XDG_DATA_HOME:-\$HOME/.local/share}/grafinka);
                     tu są plik "Ustawienia.rob" (lekcje, testy, hasło nauczyciela)
                     i obrazki opisów osi
  -h, --help         ta pomoc
TEKST
}

while [ $# -gt 0 ]; do
  case "$1" in
    --katalog)
      if [ $# -lt 2 ] || [ -z "$2" ]; then
        echo "Grafinka: po --katalog podaj nazwę katalogu." >&2
        uzycie >&2
        exit 2
      fi
      KATALOG="$2"
      shift 2
      ;;
    --katalog=*)
      KATALOG="${1#--katalog=}"
      if [ -z "$KATALOG" ]; then
        echo "Grafinka: po --katalog= podaj nazwę katalogu." >&2
        exit 2
      fi
      shift
      ;;
    --pelna)
      PROGRAM=grafinka-pelna
      shift
      ;;
    -h | --help)
      uzycie
      exit 0
      ;;
    *)
      echo "Grafinka: nieznana opcja: $1" >&2
      uzycie >&2
      exit 2
      ;;
  esac
done

echo "Grafinka: sprawdzam pakiety..."
"$ZRODLA/scripts/pakiety.sh" --xvfb

# A window needs a display; say how to get one before spending time on the build.
# The packages come first, so that xvfb-run is there when the message names it.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  cat >&2 <<TEKST
Grafinka: brak ekranu graficznego (zmienne DISPLAY i WAYLAND_DISPLAY są puste).
Uruchom program na pulpicie albo na ekranie wirtualnym:
  xvfb-run -a ./start.sh
(pakiet xvfb z poleceniem xvfb-run jest już zainstalowany).
TEKST
  exit 1
fi

echo "Grafinka: buduję program w $BUDOWA ..."
if [ -f "$BUDOWA/CMakeCache.txt" ]; then
  cmake -S "$ZRODLA" -B "$BUDOWA" >/dev/null
else
  cmake -S "$ZRODLA" -B "$BUDOWA" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Both editions, so either can be started from the same build at any time.
cmake --build "$BUDOWA" --target grafinka grafinka-pelna grafinka-plik

# The settings file holds the password in clear: a folder made here is its owner's alone.
mkdir -p -m 700 "$KATALOG"
KATALOG=$(cd "$KATALOG" && pwd)
echo "Grafinka: katalog roboczy: $KATALOG"

# A teacher's file holds the lessons, tests and password: never overwrite it.
if [ -e "$KATALOG/Ustawienia.rob" ]; then
  echo "Grafinka: plik ustawień już jest, zostawiam go bez zmian: $KATALOG/Ustawienia.rob"
else
  echo "Grafinka: tworzę plik ustawień z domyślnymi rekordami: $KATALOG/Ustawienia.rob"
  "$BUDOWA/grafinka-plik" utworz "$KATALOG/Ustawienia.rob"
  # A new file gets the lessons and tests shipped with the program; the
  # password stays empty, so the teacher sets it at the first start.
  for lekcja in "$ZRODLA"/lekcje/[0-9]*.txt; do
    [ -f "$lekcja" ] || continue
    "$BUDOWA/grafinka-plik" importuj "$KATALOG/Ustawienia.rob" "$lekcja"
  done
fi

skopiowane=0
for plik in "$BUDOWA"/etykiety/*.bmp; do
  [ -f "$plik" ] || continue
  cel="$KATALOG/$(basename "$plik")"
  if [ ! -e "$cel" ]; then
    cp "$plik" "$cel"
    skopiowane=$((skopiowane + 1))
  fi
done
if [ "$skopiowane" -gt 0 ]; then
  echo "Grafinka: skopiowałem obrazki opisów osi ($skopiowane) do katalogu roboczego."
else
  echo "Grafinka: obrazki opisów osi są już w katalogu roboczym."
fi

echo "Grafinka: uruchamiam program w katalogu $KATALOG"
cd "$KATALOG"
exec "$BUDOWA/$PROGRAM"
