// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's copy and repaint at device pixel ratio 1.75: the bitmap and the
// floor at that ratio (and the screen's scale factor).
#define STOSUNEK_BITMAPY 1.75
#include "obszar.cpp"
