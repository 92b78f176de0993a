#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Grafinka in build-pakiet/ and makes its
# Debian package there: build-pakiet/pakiet/grafinka_<version>_amd64.deb.
set -e
cd "$(dirname "$0")"
./scripts/pakiety.sh
BUDOWA=build-pakiet
echo "Grafinka: buduję program do pakietu (katalog $BUDOWA/)..."
# Only what the package holds: no tests, no benchmarks.
# Debian's hardening flags; GRAFINKA_REWIZJA=N sets the Debian revision (a
# school rebuilding the package sets it higher than the installed one).
cmake -S . -B "$BUDOWA" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGRAFINKA_TESTY=OFF -DGRAFINKA_BENCH=OFF \
  -DGRAFINKA_UTWARDZENIE=ON -DCPACK_DEBIAN_PACKAGE_RELEASE="${GRAFINKA_REWIZJA:-1}" >/dev/null
cmake --build "$BUDOWA"
echo "Grafinka: tworzę pakiet Debiana..."
rm -f "$BUDOWA"/pakiet/grafinka_*.deb
(cd "$BUDOWA" && cpack -G DEB >/dev/null)
PAKIET=$(ls "$BUDOWA"/pakiet/grafinka_*.deb)
echo "Grafinka: sprawdzam pakiet (lintian)..."
lintian --fail-on error "$PAKIET" 2>/dev/null || {
  echo "Grafinka: lintian znalazł błędy w pakiecie $PAKIET" >&2
  exit 1
}
echo "Grafinka: gotowe: $PAKIET"
echo "Instalacja na komputerze (jako administrator): apt-get install ./$PAKIET"
