#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads Grafinka the way a screen reader does: the program on a virtual screen
# with AT-SPI on a session bus of its own; prints the named controls of the
# title window, then presses keys and prints which control has the focus,
# its role and its name after each. Usage: scripts/dostepnosc.sh [BUILD_DIR]
set -e
cd "$(dirname "$0")/.."
BUDOWA=${1:-build}
./scripts/pakiety.sh --dostepnosc >/dev/null
DOM=$(mktemp -d)
trap 'rm -rf "$DOM"' EXIT
cat > "$DOM/rc.xml" <<'XML'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><applications><application class="*"><decor>no</decor></application></applications></openbox_config>
XML
cat > "$DOM/czytaj.py" <<'PY'
import subprocess, sys, time
import pyatspi

def program():
    d = pyatspi.Registry.getDesktop(0)
    for i in range(d.childCount):
        a = d.getChildAtIndex(i)
        if a and "grafinka" in (a.name or "").lower():
            return a
    return None

def wezly(w, g=0):
    yield w, g
    for i in range(w.childCount):
        c = w.getChildAtIndex(i)
        if c is not None:
            yield from wezly(c, g + 1)

def fokus(a):
    for w, _ in wezly(a):
        s = w.getState()
        if s.contains(pyatspi.STATE_FOCUSED):
            return w
    return None

def opis(w):
    if w is None:
        return "(nic)"
    t = w.getRoleName() + " „" + w.name + "”"
    if w.description:
        t += " — " + w.description
    try:
        v = w.queryText().getText(0, -1)
        if v and v != w.name:
            t += " [" + v + "]"
    except NotImplementedError:
        pass
    return t

print("AT-SPI:", [pyatspi.Registry.getDesktop(0).getChildAtIndex(i).name for i in range(pyatspi.Registry.getDesktop(0).childCount)])
for _ in range(50):
    a = program()
    if a:
        break
    time.sleep(0.2)
if not a:
    sys.exit("AT-SPI nie widzi programu")
print("Okno tytułowe:")
for w, g in wezly(a):
    if w.getRoleName() in ("push button", "text", "combo box", "slider", "radio button", "table", "filler", "panel") and w.name:
        print("  " * g + opis(w))

def klawisz(k, czekaj=0.4):
    subprocess.run(["xdotool", "key", k])
    time.sleep(czekaj)
    print(f"{k:>10}: {opis(fokus(program()))}")

for k in ["Tab", "Tab", "Tab", "Tab", "Right", "Left"]:
    klawisz(k)
klawisz("Return", 2)
for k in ["shift+Tab", "Tab", "Tab"]:
    klawisz(k)
for k in ["shift+Tab"] * 6:
    klawisz(k, 0.2)
# A letter in the x field: the program's message box, announced as an alert.
klawisz("a", 1)
for w, _ in wezly(program()):
    if w.getRoleName() == "alert":
        print("komunikat:", opis(w))
        for c, _ in wezly(w):
            if c.getRoleName() == "label" and c.name:
                print("   ", c.name)
klawisz("Return", 0.5)
PY
HOME="$DOM" XDG_DATA_HOME="$DOM/dane" xvfb-run -a -s '-screen 0 1280x800x24' dbus-run-session -- sh -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  sleep 1
  openbox --config-file "$0/rc.xml" &
  sleep 0.5
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1/grafinka" &
  sleep 3
  /usr/bin/python3 "$0/czytaj.py"
  kill %3 2>/dev/null || true' "$DOM" "$PWD/$BUDOWA"
