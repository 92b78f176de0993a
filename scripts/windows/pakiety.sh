#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages the Windows edition needs, installed as scripts/pakiety.sh
# installs the project's own: the MinGW cross compiler, Wine to run the tests
# and the installer (NSIS's 64-bit kind, so wine64 runs all of it), NSIS, what
# unpacking and building Qt's own source package takes, and the smoke run's
# virtual screen and pictures.
set -e
exec "$(dirname "$0")/../pakiety.sh" --lista g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
  wine64 wine nsis dpkg-dev xz-utils cmake ninja-build perl python3 zip unzip xvfb xauth xdotool openbox \
  imagemagick poppler-utils fonts-liberation fonts-dejavu-core
