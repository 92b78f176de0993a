#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Grafinka and runs all its tests.
set -e
cd "$(dirname "$0")"
./scripts/pakiety.sh
# The layout gate first: it takes a second, the build takes minutes.
./scripts/formatuj.sh --sprawdz
echo "Grafinka: buduję (katalog build/)..."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
echo "Grafinka: uruchamiam testy..."
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
