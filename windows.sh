#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows edition on Debian: installs what is missing, builds Qt for
# Windows once (scripts/windows/qt.sh keeps it outside the repository),
# cross-builds the programs and the tests in build-windows/ and writes
# dist/grafinka-VERSION-windows-x64.zip and dist/grafinka-VERSION-setup.exe.
#   ./windows.sh           the zip and the installer
#   ./windows.sh --testy   also every test program under Wine (ctest, the
#                          suite's own runner), then the smoke run
set -e
cd "$(dirname "$0")"
ZRODLA=$(pwd)
TESTY=""
case "$1" in
  "") ;;
  --testy) TESTY=1 ;;
  *) echo "Użycie: ./windows.sh [--testy]" >&2; exit 2 ;;
esac
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-6}
# The tests' run is a gate: every warning an error. The zip and installer alone
# are made for users, whom a warning must not stop (GRAFINKA_WERROR).
WERROR=OFF
if [ -n "$TESTY" ]; then WERROR=ON; fi

./scripts/windows/pakiety.sh
QT=$(./scripts/windows/qt.sh)

# The picture generator runs at build time, so it is built for this machine;
# so is the Linux tool the smoke run compares the Windows one with.
echo "Grafinka (Windows): generator obrazków dla tego komputera (build-windows/host)..."
cmake -S . -B build-windows/host -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRAFINKA_TESTY=OFF \
  -DGRAFINKA_BENCH=OFF -DGRAFINKA_WERROR=$WERROR >/dev/null
cmake --build build-windows/host --target grafinka_generator_obrazow grafinka-plik

echo "Grafinka (Windows): buduję programy i testy (build-windows/x64)..."
cmake -S . -B build-windows/x64 -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$ZRODLA/cmake/mingw-w64-x86_64.cmake" -DGRAFINKA_QT_WINDOWS="$QT" \
  -DCMAKE_PREFIX_PATH="$QT" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -dumpmachine)/cmake" \
  -DGRAFINKA_GENERATOR_OBRAZOW="$ZRODLA/build-windows/host/assets/grafinka_generator_obrazow" \
  -DGRAFINKA_BENCH=OFF -DGRAFINKA_TESTY=ON -DGRAFINKA_WERROR=$WERROR \
  -DCMAKE_CROSSCOMPILING_EMULATOR="/usr/bin/env;GRAFINKA_QT_WINDOWS=$QT;$ZRODLA/scripts/windows/wine.sh" >/dev/null
cmake --build build-windows/x64

./scripts/windows/paczka.sh "$QT" build-windows/x64 dist

if [ -n "$TESTY" ]; then
  echo "Grafinka (Windows): testy pod Wine (ctest w build-windows/x64)..."
  # Each test program under scripts/windows/wine.sh: its own prefix, no debugger.
  # The prefix is made and its server and services started once, here: a
  # service started by a test inherits the test's output and kept ctest
  # waiting past the test's end.
  PREFIKS="${GRAFINKA_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/grafinka/wine}"
  export GRAFINKA_WINEPREFIX="$PREFIKS"
  ./scripts/windows/wine.sh cmd /c exit >/dev/null 2>&1 </dev/null || true
  WINEPREFIX="$PREFIKS" wineserver -w
  WINEPREFIX="$PREFIKS" wineserver -p >/dev/null 2>&1 </dev/null
  ./scripts/windows/wine.sh cmd /c exit >/dev/null 2>&1 </dev/null || true
  WYNIK=0
  # Wine now and then fails to start a program at all ("ShellExecuteEx failed:
  # Internal error", the program never ran): a failed case runs up to twice more.
  (cd build-windows/x64 && ctest -j "${GRAFINKA_TESTY_ROWNOLEGLE:-8}" --timeout 300 --repeat until-pass:3 \
    --output-on-failure) || WYNIK=$?
  WINEPREFIX="$PREFIKS" wineserver -k >/dev/null 2>&1 || true
  [ "$WYNIK" = 0 ] || exit "$WYNIK"
  echo "Grafinka (Windows): próba instalatora, obu wydań, zipu i narzędzia (zrzuty w build-windows/zrzuty)..."
  ./scripts/windows/proba.sh dist build-windows/host/grafinka-plik build-windows/zrzuty
fi
