#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The C++ files laid out by clang-format as .clang-format says.
#   scripts/formatuj.sh                 formats every C++ file of the repository
#   scripts/formatuj.sh PLIK...         formats the given files
#   scripts/formatuj.sh --sprawdz       changes nothing; lists each file that
#                                       differs and fails if any does (CI)
# Every file is checked, not only the changed ones: the tree is formatted, so
# the whole is as strict and needs no base to compare with.
set -e
cd "$(dirname "$0")/.."

SPRAWDZ=""
if [ "$1" = "--sprawdz" ]; then
  SPRAWDZ=1
  shift
fi

if ! command -v clang-format >/dev/null 2>&1; then
  ./scripts/pakiety.sh >&2
fi

# Tracked files, and new ones not yet added; a copy without git takes the folders.
pliki() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | while read -r p; do
      [ -f "$p" ] && echo "$p"
    done
  else
    find assets bench fuzz src tests tools -name '*.cpp' -o -name '*.h'
  fi
}

if [ -n "$SPRAWDZ" ]; then
  LISTA=$(if [ $# -gt 0 ]; then printf '%s\n' "$@"; else pliki; fi)
  # One run over all files names those that differ; each is then shown as a diff.
  ZLE=$(echo "$LISTA" | xargs clang-format --dry-run --Werror 2>&1 |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
  if [ -n "$ZLE" ]; then
    for p in $ZLE; do
      echo "Grafinka: $p nie jest sformatowany jak w .clang-format:" >&2
      clang-format "$p" | diff -u "$p" - | sed -n '3,40p' >&2 || true
    done
    echo "Grafinka: $(echo "$ZLE" | wc -l) plik(ów) do sformatowania; popraw: scripts/formatuj.sh (albo clang-format -i PLIK)" >&2
    exit 1
  fi
  echo "Grafinka: wszystkie pliki C++ są sformatowane."
  exit 0
fi

if [ $# -gt 0 ]; then
  clang-format -i "$@"
else
  pliki | xargs clang-format -i
fi
