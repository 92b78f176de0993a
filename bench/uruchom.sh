#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and in RelWithDebInfo (the build ./start.sh
# makes), each in its own folder, runs every bench_* program and prints each
# result as a ratio to the floor of the same program run: its first benchmark
# named Podstawa or Podloga (one fill and one copy of the whole bitmap).
#
#   bench/uruchom.sh [benchmark options...]
#   TYPY=Release bench/uruchom.sh --benchmark_filter=Klatka
#   POWTORZENIA=5 CZAS=0.5 bench/uruchom.sh
#   GOTOWE=/tmp/stare bench/uruchom.sh   # programs already built, in
#                                        # /tmp/stare/release/ and .../relwithdebinfo/
#
#   RDZEN=3 bench/uruchom.sh             # the core the programs run on
#
# Times are CPU times: the fastest of the repetitions (on a shared machine
# other work only ever adds time) and their median, each with its ratio to the
# floor's fastest or median. A median far above the fastest means the
# repetitions did not meet the same conditions. Every program runs pinned to
# one core (the last one unless RDZEN names another), so it is never moved
# between caches; the repetitions of all benchmarks of a program are
# interleaved, so the floor and the rest meet the same load.
#
# Each row ends with what it is held to: frames (Klatka/, KlatkaPrzeksztalcenia)
# and RysujUklad at most 2 times their floor, RysujFunkcje 3 times, the area's
# repaint (Odmaluj) 1.2 times, on the fastest repetitions; "over" marks a row
# beyond its limit, "noisy" one whose median is more than 10% above its
# fastest. The last lines count both for the whole run.
set -e
cd "$(dirname "$0")/.."
./scripts/pakiety.sh >/dev/null

TYPY="${TYPY:-Release RelWithDebInfo}"
POWTORZENIA="${POWTORZENIA:-9}"
CZAS="${CZAS:-0.1}"
RDZEN="${RDZEN:-$(($(nproc) - 1))}"
przypnij=""
command -v taskset >/dev/null && przypnij="taskset -c $RDZEN"
wyniki=$(mktemp)
trap 'rm -f "$wyniki"' EXIT

PROGRAMY=""
for plik in bench/*.cpp; do
  PROGRAMY="$PROGRAMY bench_$(basename "$plik" .cpp)"
done

for typ in $TYPY; do
  maly="$(echo "$typ" | tr 'A-Z' 'a-z')"
  if [ -n "$GOTOWE" ]; then
    programy="$GOTOWE/$maly"
  else
    katalog="build-bench-$maly"
    programy="$katalog/bench"
    echo "Grafinka: buduję benchmarki $typ w $katalog/..." >&2
    cmake -S . -B "$katalog" -G Ninja -DCMAKE_BUILD_TYPE="$typ" -DGRAFINKA_BENCH=ON >/dev/null
    # shellcheck disable=SC2086
    cmake --build "$katalog" --target $PROGRAMY >/dev/null
  fi
  for program in $PROGRAMY; do
    [ -x "$programy/$program" ] || continue
    # The interleaved run lists its results in a random order: print them in the program's.
    kolejnosc=$(QT_QPA_PLATFORM=offscreen "$programy/$program" --benchmark_list_tests "$@" 2>/dev/null | tr '\n' ' ')
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen $przypnij "$programy/$program" --benchmark_format=csv \
      --benchmark_repetitions="$POWTORZENIA" --benchmark_enable_random_interleaving=true \
      --benchmark_min_time="$CZAS" "$@" 2>/dev/null |
      awk -v typ="$typ" -v program="$program" -v lista="$kolejnosc" -v wyniki="$wyniki" '
        # Splits one CSV line into pole[1..n], honouring quoted fields.
        function rozbij(linia,   n, i, c, w, cudzy) {
          n = 1; w = ""; cudzy = 0
          for (i = 1; i <= length(linia); i++) {
            c = substr(linia, i, 1)
            if (c == "\"") {
              if (cudzy && substr(linia, i + 1, 1) == "\"") { w = w c; i++ } else cudzy = !cudzy
            } else if (c == "," && !cudzy) { pole[n++] = w; w = "" } else w = w c
          }
          pole[n] = w
          return n
        }
        function ns(t, j) {
          t += 0
          if (j == "us") return t * 1e3
          if (j == "ms") return t * 1e6
          if (j == "s") return t * 1e9
          return t
        }
        function pokaz(t) {
          t += 0
          if (t >= 1e6) return sprintf("%9.2f ms", t / 1e6)
          return sprintf("%9.1f us", t / 1e3)
        }
        /^name,/ { naglowek = 1; next }
        !naglowek { next }
        {
          rozbij($0)
          nazwa = pole[1]
          if (nazwa ~ /_(mean|median|stddev|cv)$/) next
          czas = ns(pole[4], pole[5])
          if (!(nazwa in najlepszy)) { najlepszy[nazwa] = czas; opis[nazwa] = pole[8] }
          else if (czas < najlepszy[nazwa]) najlepszy[nazwa] = czas
          czasy[nazwa, ++ile[nazwa]] = czas
          if (podloga == "" && nazwa ~ /^(Podstawa|Podloga)$/) podloga = nazwa
        }
        # The median of the repetitions of one benchmark.
        function mediana(nazwa,   n, i, j, t, w) {
          n = ile[nazwa]
          for (i = 1; i <= n; i++) w[i] = czasy[nazwa, i]
          for (i = 2; i <= n; i++) {
            t = w[i]
            for (j = i - 1; j >= 1 && w[j] > t; j--) w[j + 1] = w[j]
            w[j + 1] = t
          }
          if (n % 2) return w[(n + 1) / 2]
          return (w[n / 2] + w[n / 2 + 1]) / 2
        }
        # The ratio to the floor a benchmark is held to (0: none).
        function granica(nazwa) {
          if (nazwa ~ /^(Klatka\/|KlatkaPrzeksztalcenia|RysujUkladB)/) return 2
          if (nazwa ~ /^RysujFunkcjeB/) return 3
          if (nazwa == "Odmaluj") return 1.2
          return 0
        }
        END {
          if (podloga == "") printf "== %s %s: no floor benchmark\n", typ, program
          else {
            printf "== %s %s: floor %s = %s (median %s)\n", typ, program, podloga, pokaz(najlepszy[podloga]), pokaz(mediana(podloga))
            printf "%-44s %12s %8s %12s %8s\n", "", "fastest", "ratio", "median", "ratio"
          }
          n = split(lista, kolejnosc, " ")
          for (i = 1; i <= n; i++) {
            nazwa = kolejnosc[i]
            if (!(nazwa in najlepszy)) continue
            m = mediana(nazwa)
            uwagi = ""
            if (m > 1.1 * najlepszy[nazwa]) { uwagi = uwagi " noisy"; print "noisy" >> wyniki }
            if (podloga == "") { printf "%-44s %s %s  %s%s\n", nazwa, pokaz(najlepszy[nazwa]), pokaz(m), opis[nazwa], uwagi; continue }
            stosunek = najlepszy[nazwa] / najlepszy[podloga]
            g = granica(nazwa)
            if (g) {
              uwagi = sprintf(" (<= %g)", g) uwagi
              if (stosunek > g) { uwagi = uwagi " over"; print "over " typ " " program " " nazwa >> wyniki }
              else print "within" >> wyniki
            }
            printf "%-44s %s %7.2fx %s %7.2fx  %s%s\n", nazwa, pokaz(najlepszy[nazwa]), stosunek, pokaz(m), m / mediana(podloga), opis[nazwa], uwagi
          }
        }'
  done
done
echo "== $(grep -c '^within' "$wyniki" || true) held to a limit and within it, $(grep -c '^over' "$wyniki" || true) over it; $(grep -c '^noisy' "$wyniki" || true) medians more than 10% above the fastest"
grep '^over' "$wyniki" | sed 's/^over /   over: /' || true
