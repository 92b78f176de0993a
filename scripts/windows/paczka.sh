#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the portable folder of the Windows edition and packs it:
#   paczka.sh QT BUDOWA DIST
# writes DIST/grafinka-VERSION-windows-x64.zip (one top folder with the three
# programs side by side) and DIST/grafinka-VERSION-setup.exe (NSIS, Polish).
set -e
QT=$1
BUDOWA=$2
DIST=$3
ZRODLA=$(cd "$(dirname "$0")/../.." && pwd)
WERSJA=$(sed -n 's/^project(Grafinka VERSION \([0-9.]*\).*/\1/p' "$ZRODLA/CMakeLists.txt")
NAZWA=grafinka-$WERSJA
mkdir -p "$DIST"
DIST=$(cd "$DIST" && pwd)
ETAP=$DIST/.etap
rm -rf "$ETAP"
FOLDER=$ETAP/$NAZWA
cmake --install "$BUDOWA" --prefix "$FOLDER" >/dev/null

# Qt's libraries and the plugins the programs load: the Windows platform, the
# native style. Print support and the image formats they use are built in.
for d in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport; do cp "$QT/bin/$d.dll" "$FOLDER/"; done
mkdir -p "$FOLDER/platforms" "$FOLDER/styles"
cp "$QT/plugins/platforms/qwindows.dll" "$FOLDER/platforms/"
cp "$QT/plugins/styles/qwindowsvistastyle.dll" "$FOLDER/styles/"
printf '[Paths]\nPrefix = .\nPlugins = .\n' >"$FOLDER/qt.conf"
# The MinGW runtime Qt and the programs are linked with.
GCC=/usr/lib/gcc/x86_64-w64-mingw32/$(x86_64-w64-mingw32-g++-posix -dumpversion)
cp "$GCC/libgcc_s_seh-1.dll" "$GCC/libstdc++-6.dll" /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$FOLDER/"
x86_64-w64-mingw32-strip "$FOLDER"/*.exe "$FOLDER"/*.dll "$FOLDER"/platforms/*.dll "$FOLDER"/styles/*.dll

# Licences of everything shipped.
L=$FOLDER/licencje
mkdir -p "$L"
cp "$ZRODLA/LICENSE" "$L/grafinka-GPL-3.0.txt"
cp /usr/share/doc/libqt6core6/copyright "$L/qt.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$L/mingw-gcc.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$L/mingw-w64.txt"
cp /usr/share/doc/fonts-liberation/copyright "$L/czcionki-liberation.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$L/czcionki-dejavu.txt"

ZIP=$DIST/$NAZWA-windows-x64.zip
rm -f "$ZIP"
(cd "$ETAP" && TZ=UTC find "$NAZWA" -exec touch -h -d @0 {} + && zip -qrX9 "$ZIP" "$NAZWA")

SETUP=$DIST/$NAZWA-setup.exe
rm -f "$SETUP"
makensis -V2 -DWERSJA="$WERSJA" -DFOLDER="$FOLDER" -DWYJSCIE="$SETUP" "$ZRODLA/scripts/windows/grafinka.nsi" >/dev/null
rm -rf "$ETAP"
echo "Grafinka (Windows): gotowe: $ZIP ($(du -k "$ZIP" | cut -f1) KB), $SETUP ($(du -k "$SETUP" | cut -f1) KB)"
