#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows program under Wine for the build and the tests: a prefix of
# its own (GRAFINKA_WINEPREFIX, made on first use), Qt's libraries on the
# path, no debugger (a crash ends the program instead of waiting at winedbg's
# prompt), Wine's own messages off. The caller's environment passes through.
: "${GRAFINKA_WINEPREFIX:=${XDG_CACHE_HOME:-$HOME/.cache}/grafinka/wine}"
export WINEPREFIX="$GRAFINKA_WINEPREFIX"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree,mshtml=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
export WINEARCH=win64
# Qt's libraries (GRAFINKA_QT_WINDOWS) and the MinGW runtime the Qt libraries need.
MINGW="/usr/lib/gcc/x86_64-w64-mingw32/$(x86_64-w64-mingw32-g++-posix -dumpversion);/usr/x86_64-w64-mingw32/lib"
export WINEPATH="${GRAFINKA_QT_WINDOWS:+$GRAFINKA_QT_WINDOWS/bin;}$MINGW${WINEPATH:+;$WINEPATH}"
# ctest lists several programs' tests at once: one of them makes the prefix
# while the others wait for it.
mkdir -p "$WINEPREFIX"
exec 8>"$WINEPREFIX.zamek"
flock 8
if [ ! -d "$WINEPREFIX/drive_c" ]; then
  # Made without WINEPATH: with the MinGW folders on it, wineboot leaves a
  # prefix whose kernel32.dll cannot be loaded.
  env -u WINEPATH wineboot -i >/dev/null 2>&1 || true
  # A crash is reported and ends the process instead of opening a dialog.
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 1 /f >/dev/null 2>&1
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d false /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wineserver -w
fi
flock -u 8
exec 8>&-
# Wine keeps QT_* variables from Windows programs; the test main takes them
# from this one (QT_SCALE_FACTOR of the tests at other device pixel ratios).
GRAFINKA_ZMIENNE_QT=$(env | grep '^QT_' | tr '\n' ';')
export GRAFINKA_ZMIENNE_QT
exec wine "$@"
