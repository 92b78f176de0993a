#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a window, under Xvfb with openbox: resident memory after
# the title window, after the working window (sine) and after RAZY
# presentations at the fastest tempo, and the CPU time the presentations took.
#
#   bench/okno.sh                                   # 1280x800 at --skala 1.25, 15 runs
#   EKRAN=3840x2160 SKALA=3.5 RAZY=300 bench/okno.sh
#   SKALA=1 bench/okno.sh
#
# Each presentation is given CZEKAJ seconds (default 4) before the next click;
# ZRZUT=plik.png keeps a screenshot of the end.
set -e
cd "$(dirname "$0")/.."
RAZY="${RAZY:-15}"
SKALA="${SKALA:-1.25}"
CZEKAJ="${CZEKAJ:-4}"
CELE=grafinka
. bench/ekran.sh
cat >"$tmp/przebieg.sh" <<SKRYPT
#!/bin/sh
openbox --config-file "$tmp/rc.xml" >/dev/null 2>&1 &
sleep 1
QT_QPA_PLATFORM=xcb "$PWD/$katalog/grafinka" --skala $SKALA >/dev/null 2>&1 &
PID=\$!
sleep 3
rss() { awk '/^VmRSS/ { print \$2 / 1024 " MB" }' /proc/\$PID/status; }
cpu() { awk '{ print \$14 + \$15 }' /proc/\$PID/stat; }
S=$SKALA
px() { awk -v x="\$1" -v s="\$S" 'BEGIN { printf "%d", x * s + 0.5 }'; }
echo "scale \$S"
echo "title window: \$(rss)"
xdotool mousemove \$(px 397) \$(px 40) click 1      # Sinusoida
sleep 2
echo "working window: \$(rss)"
xdotool mousemove \$(px 387) \$(px 23) click 1 key End   # tempo: fastest
sleep 1
przed=\$(cpu)
n=0
while [ \$n -lt $RAZY ]; do
  xdotool mousemove \$(px 293) \$(px 85) click 1    # Rysuj wykres
  sleep $CZEKAJ
  n=\$((n + 1))
  case \$n in 1 | 15 | 100 | 300) echo "after \$n presentations: \$(rss)" ;; esac
done
po=\$(cpu)
echo "after $RAZY presentations: \$(rss), CPU \$(awk -v a=\$przed -v b=\$po -v hz=\$(getconf CLK_TCK) 'BEGIN { printf "%.2f s", (b - a) / hz }')"
[ -z "$ZRZUT" ] || import -window root "$ZRZUT"
kill \$PID
SKRYPT
chmod +x "$tmp/przebieg.sh"
XDG_DATA_HOME="$tmp/dane" XDG_RUNTIME_DIR="$tmp" xvfb-run -a -s "-screen 0 ${EKRAN}x24" "$tmp/przebieg.sh"
