# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that measure the real program under Xvfb (start.sh,
# okno.sh) after they set CELE (the targets to build): the screen tools, a
# build of TYP in build-start-<typ>/ ($katalog), a temporary folder $tmp
# removed at exit with openbox's configuration (no window decorations) and an
# empty working folder $tmp/dane.
./scripts/pakiety.sh --xvfb >/dev/null

TYP="${TYP:-RelWithDebInfo}"
EKRAN="${EKRAN:-1280x800}"
katalog="build-start-$(echo "$TYP" | tr 'A-Z' 'a-z')"
echo "Grafinka: buduję $TYP w $katalog/..." >&2
cmake -S . -B "$katalog" -G Ninja -DCMAKE_BUILD_TYPE="$TYP" -DGRAFINKA_BENCH=ON >/dev/null
# shellcheck disable=SC2086
cmake --build "$katalog" --target $CELE >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat >"$tmp/rc.xml" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications><application class="*"><decor>no</decor></application></applications>
</openbox_config>
XML
mkdir -p "$tmp/dane"
