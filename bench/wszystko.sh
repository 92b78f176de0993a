#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every figure of the program's speed in one run, for a quiet machine: the
# benchmarks in both build types as ratios to their floors (bench/uruchom.sh),
# the start-up against a bare Qt window (bench/start.sh), the CPU time of
# sine presentations in the real window at scale 1 and 1.25 (bench/okno.sh, the
# cases taking turns) and the resident memory over 300 presentations on
# 3840 x 2160 at scale 3.5. About 40 minutes; the parts print as they go.
#
#   bench/wszystko.sh
#   OKNA=3 PREZENTACJE=15 bench/wszystko.sh      # shorter: 3 rounds, 15 presentations on 4K
set -e
cd "$(dirname "$0")/.."
OKNA="${OKNA:-3}"
PREZENTACJE="${PREZENTACJE:-300}"

echo "### Benchmarks"
bench/uruchom.sh
echo "### Start-up (1280 x 800, RelWithDebInfo)"
bench/start.sh
echo "### CPU of 15 sine presentations, 1280 x 800"
i=0
while [ "$i" -lt "$OKNA" ]; do
  for s in 1 1.25; do SKALA=$s bench/okno.sh 2>/dev/null | sed -n 's/^after 15 presentations: .*CPU/scale '"$s"': CPU/p'; done
  i=$((i + 1))
done
echo "### Memory on 3840 x 2160 at scale 3.5"
EKRAN=3840x2160 SKALA=3.5 RAZY="$PREZENTACJE" CZEKAJ=3 bench/okno.sh 2>/dev/null
