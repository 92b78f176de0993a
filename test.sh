#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Grafinka and runs all its tests.
set -e
cd "$(dirname "$0")"
./scripts/pakiety.sh
# The layout gate first: it takes a second, the build takes minutes.
./scripts/formatuj.sh --sprawdz
echo "Grafinka: buduję (katalog build/)..."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRAFINKA_WERROR=ON >/dev/null
cmake --build build
# The fuzz programs need clang's libFuzzer: built (not run) in a folder of their
# own, so that a warning in them fails here too.
echo "Grafinka: buduję programy fuzz (katalog build-fuzz/, clang++)..."
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRAFINKA_FUZZ=ON \
  -DGRAFINKA_TESTY=OFF -DGRAFINKA_BENCH=OFF -DGRAFINKA_WERROR=ON >/dev/null
cmake --build build-fuzz --target grafinka_fuzz
echo "Grafinka: uruchamiam testy..."
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
