#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Grafinka needs to build, test and run, if any
# is missing. Directly as root, through sudo otherwise.
set -e

PAKIETY="cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core \
libgtest-dev libgmock-dev libbenchmark-dev hunspell hunspell-pl poppler-utils"
# The screen asked of the X server at start, before Qt exists (RandR monitors).
PAKIETY="$PAKIETY libxcb1-dev libxcb-randr0-dev"
# Fontconfig read on a thread while the application connects to the display.
PAKIETY="$PAKIETY libfontconfig-dev"
# The scalable icon, the Debian package (dpkg-shlibdeps reads the binaries
# with file) and the tests of the installed program: the desktop's validators,
# lintian, manual pages, and a virtual screen whose windows xdotool finds.
PAKIETY="$PAKIETY qt6-svg-dev dpkg-dev file desktop-file-utils appstream lintian man-db \
xvfb xdotool"
# Qt's own dialogs in Polish (file, print, "already exists"); the build ships
# a copy of qtbase_pl.qm for machines without it.
PAKIETY="$PAKIETY qt6-translations-l10n"
# The layout of the C++ files checked by ./test.sh (scripts/formatuj.sh).
PAKIETY="$PAKIETY clang-format"
# The fuzz programs ./test.sh builds: clang with its libFuzzer and sanitizer runtimes.
PAKIETY="$PAKIETY clang libclang-rt-14-dev"
if [ "$1" = "--xvfb" ]; then
  PAKIETY="$PAKIETY xvfb xauth openbox xdotool"
fi
# Looking at the real program on a virtual screen: window manager, clicks, screenshots.
if [ "$1" = "--zrzuty" ]; then
  PAKIETY="$PAKIETY xvfb xauth openbox xdotool x11-apps imagemagick"
fi
# Reading the program as a screen reader does (scripts/dostepnosc.sh): AT-SPI
# on a session bus of its own, read with Python's pyatspi.
if [ "$1" = "--dostepnosc" ]; then
  PAKIETY="$PAKIETY xvfb xauth openbox xdotool at-spi2-core dbus-daemon python3-pyatspi"
fi

# Another script's own list (scripts/windows/pakiety.sh) installed the same way.
if [ "$1" = "--lista" ]; then
  shift
  PAKIETY="$*"
fi

BRAK=""
for p in $PAKIETY; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    BRAK="$BRAK $p"
  fi
done

if [ -z "$BRAK" ]; then
  echo "Grafinka: wszystkie potrzebne pakiety są zainstalowane."
  exit 0
fi

echo "Grafinka: instaluję brakujące pakiety Debiana:$BRAK"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
  echo "Grafinka: potrzebne są uprawnienia administratora (sudo)."
else
  echo "Grafinka: brak uprawnień administratora i polecenia sudo." >&2
  echo "Zainstaluj ręcznie:$BRAK" >&2
  exit 1
fi
$SUDO apt-get -o DPkg::Lock::Timeout=600 update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends $BRAK
