#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The smoke run of the Windows edition in a fresh Wine prefix of its own:
#   proba.sh DIST NARZEDZIE_LINUX ZRZUTY
# installs DIST's setup.exe silently, checks the installed files and the
# Start-menu entries, starts both editions on a virtual screen (title window,
# the sine presentation drawn, closed; screenshots into ZRZUTY), starts the
# unpacked zip, then compares grafinka-plik.exe's utworz, importuj of every
# shipped lesson, eksportuj and drukuj with the Linux tool's NARZEDZIE_LINUX.
set -e
ZRODLA=$(cd "$(dirname "$0")/../.." && pwd)
DIST=$(cd "$1" && pwd)
LINUX=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
mkdir -p "$3"
ZRZUTY=$(cd "$3" && pwd)
SETUP=$(ls "$DIST"/grafinka-*-setup.exe)
ZIP=$(ls "$DIST"/grafinka-*-windows-x64.zip)
ROB=$(mktemp -d)
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$ROB"' EXIT
export WINEPREFIX="$ROB/prefix" WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree,mshtml=d"
unset WINEPATH
Blad() {
  echo "Grafinka (Windows): próba: $*" >&2
  exit 1
}

wineboot -i >/dev/null 2>&1 || true
wineserver -w
wine "$SETUP" /S >/dev/null 2>&1
wineserver -w
PROGRAM="$WINEPREFIX/drive_c/Program Files/Grafinka"
for p in grafinka.exe grafinka-pelna.exe grafinka-plik.exe odinstaluj.exe Qt6Core.dll platforms/qwindows.dll \
  fonts/LiberationSans-Regular.ttf lekcje/05-sinusoida.txt etykiety/SX.bmp; do
  [ -f "$PROGRAM/$p" ] || Blad "instalator nie zainstalował $p"
done
MENU="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Grafinka"
for l in "Grafinka.lnk" "Grafinka (pełne wydanie).lnk" "Folder narzędzia grafinka-plik.lnk"; do
  [ -f "$MENU/$l" ] || Blad "brak skrótu „$l” w menu Start"
done
echo "Grafinka (Windows): próba: instalacja /S: pliki i skróty w menu Start są."

# Both editions and the unpacked zip on a virtual screen with a window manager.
mkdir -p "$ROB/zip"
(cd "$ROB/zip" && unzip -q "$ZIP")
ZIPOWY=$(ls -d "$ROB"/zip/grafinka-*)
cat >"$ROB/rc.xml" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><applications><application class="*"><decor>no</decor></application></applications></openbox_config>
XML
cat >"$ROB/okna.sh" <<'SH'
#!/bin/sh
# $1 program, $2 name of the screenshots; the title window, then the sine presentation.
Czekaj() {
  for i in $(seq 1 60); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.5
  done
  return 1
}
wine "$1" --skala 1 --katalog 'C:\users\Pracownia Żółta\Grafinka' >"$ROBOCZY/$2.log" 2>&1 &
T=$(Czekaj '^Grafinka$') || { echo "no title window" >&2; exit 1; }
sleep 2
import -window root "$ZRZUTY/$2-tytul.png"
xdotool mousemove --window "$T" 397 40 click 1
R=$(Czekaj 'Poznaj wybraną funkcję') || { echo "no working window" >&2; exit 1; }
sleep 2
xdotool mousemove --window "$R" 311 89 click 1
sleep 12
import -window root "$ZRZUTY/$2-sinusoida.png"
wineserver -k
wait
SH
chmod +x "$ROB/okna.sh"
export ROBOCZY="$ROB" ZRZUTY
xvfb-run -a -s '-screen 0 1280x800x24' sh -c "
  openbox --config-file '$ROB/rc.xml' >/dev/null 2>&1 &
  sleep 1
  '$ROB/okna.sh' 'C:\\Program Files\\Grafinka\\grafinka.exe' grafinka &&
  '$ROB/okna.sh' 'C:\\Program Files\\Grafinka\\grafinka-pelna.exe' grafinka-pelna &&
  '$ROB/okna.sh' '$ZIPOWY/grafinka.exe' zip" || Blad "okna się nie pokazały (zrzuty w $ZRZUTY)"
echo "Grafinka (Windows): próba: oba wydania i zip pokazały okno tytułowe i sinusoidę (zrzuty w $ZRZUTY)."

# The tool from the zip against the Linux tool, byte for byte.
mkdir -p "$ROB/w" "$ROB/l"
W() { (cd "$ROB/w" && wine "$ZIPOWY/grafinka-plik.exe" "$@"); }
L() { (cd "$ROB/l" && "$LINUX" "$@"); }
W utworz U.rob >/dev/null
L utworz U.rob >/dev/null
cmp "$ROB/w/U.rob" "$ROB/l/U.rob" || Blad "utworz: pliki różne"
for lekcja in "$ZRODLA"/lekcje/[0-9]*.txt; do
  cp "$lekcja" "$ROB/w/" && cp "$lekcja" "$ROB/l/"
  n=$(basename "$lekcja")
  W importuj U.rob "$n" >/dev/null
  L importuj U.rob "$n" >/dev/null
  cmp "$ROB/w/U.rob" "$ROB/l/U.rob" || Blad "importuj $n: pliki różne"
done
W eksportuj U.rob >"$ROB/w.txt"
L eksportuj U.rob >"$ROB/l.txt"
cmp "$ROB/w.txt" "$ROB/l.txt" || Blad "eksportuj: wyjście różne"
for r in 5 6 7 8; do
  W drukuj U.rob "$r" -o t$r.pdf >/dev/null
  L drukuj U.rob "$r" -o t$r.pdf >/dev/null
  pdftotext -enc UTF-8 "$ROB/w/t$r.pdf" "$ROB/w$r.txt"
  pdftotext -enc UTF-8 "$ROB/l/t$r.pdf" "$ROB/l$r.txt"
  cmp "$ROB/w$r.txt" "$ROB/l$r.txt" || Blad "drukuj $r: inny tekst PDF"
done
echo "Grafinka (Windows): próba: utworz, importuj $(ls "$ZRODLA"/lekcje/[0-9]*.txt | wc -l) lekcji, eksportuj i drukuj dają to samo co na Linuksie."
