// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology sees of the program's own controls: a picture
// button is a push button with a press action (the same signals as the mouse),
// the drawing area a picture whose description says what is drawn.
#pragma once

namespace grafinka {

// Installs the interfaces once; every control of ours calls it when made.
void WlaczDostepnosc();

}  // namespace grafinka
