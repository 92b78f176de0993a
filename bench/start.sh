#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time: from starting the program to the title window on the screen
# (its first pixels shown), under Xvfb with openbox, RAZY runs each, with a
# bare Qt window (bench/start/okno_qt.cpp) measured in the same run. Prints
# every run and the median of each case, in milliseconds. The cases take
# turns run by run, so a busy machine weighs on all of them alike.
#
#   bench/start.sh                      # RelWithDebInfo, 1280x800, 10 runs
#   TYP=Release EKRAN=1920x1080 RAZY=20 bench/start.sh
#
# Cases: the bare window; the program at --skala 1 and at its automatic scale
# (a working folder prepared before); a first start (a new working folder at
# every run).
set -e
cd "$(dirname "$0")/.."
RAZY="${RAZY:-10}"
CELE="grafinka pomiar_startu okno_qt"
. bench/ekran.sh
B="$PWD/$katalog"
# $tmp/dane: a working folder made once, as a teacher's is after the first start.

XDG_DATA_HOME="$tmp/dane" XDG_RUNTIME_DIR="$tmp" xvfb-run -a -s "-screen 0 ${EKRAN}x24" sh -c "
  openbox --config-file '$tmp/rc.xml' >/dev/null 2>&1 &
  sleep 1
  P='$B/bench/start/pomiar_startu'
  export QT_QPA_PLATFORM=xcb
  # The first start of all prepares the folder; it is not counted.
  \$P 1 100 100 '$B/grafinka' >/dev/null
  # The cases take turns, so that each run of one meets the load the others met.
  i=0
  while [ \$i -lt $RAZY ]; do
    echo okno_qt \$(\$P 1 100 100 '$B/bench/start/okno_qt')
    echo skala_1 \$(\$P 1 100 100 '$B/grafinka' --skala 1)
    echo automatyczna \$(\$P 1 100 100 '$B/grafinka')
    echo pierwszy_start \$(\$P 1 100 100 sh -c 'exec \"\$0\" --katalog \"\$(mktemp -d -p $tmp)/g\"' '$B/grafinka')
    i=\$((i + 1))
  done
  kill %1 2>/dev/null || true
" | awk '
  { if (!($1 in czasy)) kolejnosc[++ile] = $1; czasy[$1] = czasy[$1] " " $2; print $1 ": " $2 " ms" }
  function mediana(lista,   n, w, i, j, t) {
    n = split(lista, w, " ")
    for (i = 2; i <= n; i++) { t = w[i] + 0; for (j = i - 1; j >= 1 && w[j] + 0 > t; j--) w[j + 1] = w[j]; w[j + 1] = t }
    return n % 2 ? w[(n + 1) / 2] : (w[n / 2] + w[n / 2 + 1]) / 2
  }
  END { for (i = 1; i <= ile; i++) printf "== %-16s median %6.1f ms\n", kolejnosc[i], mediana(czasy[kolejnosc[i]]) }'
