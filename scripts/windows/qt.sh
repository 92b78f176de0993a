#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt's base module for Windows from Debian's own source package, once:
# the result lives outside the repository in a folder keyed by the Qt
# version, the configure options and the compiler's version, and is reused
# while all three stay the same. Prints the folder of the built Qt.
set -e
cd "$(dirname "$0")/../.."
ZRODLA=$(pwd)

PAMIEC=${XDG_CACHE_HOME:-$HOME/.cache}/grafinka
WERSJA=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
[ -n "$WERSJA" ] || WERSJA=$(apt-cache policy qt6-base-dev | sed -n 's/ *Candidate: //p')
KOMPILATOR=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)

# What Qt needs for this program and nothing more. OpenGL and Vulkan are off
# (the program paints by raster), the tablet events need wintab, which the
# +dfsg tarball leaves out, and Direct2D stays: print support needs it.
OPCJE="-DCMAKE_BUILD_TYPE=Release -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(gcc -dumpmachine)/cmake -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
-DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_zstd=OFF \
-DFEATURE_icu=OFF -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_harfbuzz=ON \
-DFEATURE_system_harfbuzz=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
-DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF \
-DFEATURE_openssl=OFF -DFEATURE_printsupport=ON -DFEATURE_direct2d=ON \
-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_WITH_PCH=OFF"
KLUCZ=$(printf '%s\n%s\n%s\n%s\n' "$WERSJA" "$OPCJE" "$KOMPILATOR" "$(cat cmake/mingw-w64-x86_64.cmake)" \
  | sha256sum | cut -c1-12)
QT=$PAMIEC/qt-$(echo "$WERSJA" | sed 's/[^0-9A-Za-z.]/_/g')-$KLUCZ

if [ -f "$QT/gotowe" ]; then
  echo "$QT"
  exit 0
fi

echo "Grafinka (Windows): buduję Qt $WERSJA dla Windows (raz, w $QT)..." >&2
ROBOCZY=$PAMIEC/qt-budowa-$KLUCZ
rm -rf "$ROBOCZY" "$QT"
mkdir -p "$ROBOCZY/apt/lists/partial" "$ROBOCZY/apt/cache/archives/partial" "$ROBOCZY/zrodla"
# A deb-src list for the same archive as the machine's own, kept private to
# this folder so that the system's apt configuration is left alone.
LISTA=$ROBOCZY/apt/sources.list
for plik in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$plik" ] || continue
  case "$plik" in
    *.sources) awk '/^URIs:/{u=$2} /^Suites:/{$1=""; s=$0} /^Components:/{$1=""; c=$0}
                /^$/{if(u~/debian/) for(i=split(s,a," ");i>0;i--) print "deb-src", u, a[i], c; u=""}
                END{if(u~/debian/) for(i=split(s,a," ");i>0;i--) print "deb-src", u, a[i], c}' "$plik" ;;
    *) sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' "$plik" ;;
  esac
done | sort -u >"$LISTA"
APT="-o Dir::Etc::SourceList=$LISTA -o Dir::Etc::SourceParts=/nonexistent \
-o Dir::State::Lists=$ROBOCZY/apt/lists -o Dir::Cache=$ROBOCZY/apt/cache -o APT::Sandbox::User=root"
apt-get $APT update >/dev/null
(cd "$ROBOCZY/zrodla" && apt-get $APT source --download-only "qt6-base=$WERSJA" >/dev/null \
  && dpkg-source -x qt6-base_*.dsc qtbase >/dev/null)

# The compiler's many warnings go to a log; its tail is shown on failure.
DZIENNIK=$PAMIEC/qt-budowa-$KLUCZ.log
echo "Grafinka (Windows): dziennik budowy Qt: $DZIENNIK" >&2
if ! { cmake -S "$ROBOCZY/zrodla/qtbase" -B "$ROBOCZY/budowa" -G Ninja \
         -DCMAKE_TOOLCHAIN_FILE="$ZRODLA/cmake/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$QT" $OPCJE &&
       cmake --build "$ROBOCZY/budowa" --parallel "${GRAFINKA_QT_ROWNOLEGLOSC:-8}" &&
       cmake --install "$ROBOCZY/budowa"; } >"$DZIENNIK" 2>&1; then
  tail -30 "$DZIENNIK" >&2
  echo "Grafinka (Windows): budowa Qt nie powiodła się (dziennik: $DZIENNIK)." >&2
  exit 1
fi
echo "$WERSJA" >"$QT/gotowe"
rm -rf "$ROBOCZY"
echo "$QT"
