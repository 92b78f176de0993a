// SPDX-License-Identifier: GPL-3.0-or-later
// The axis scale and the coordinate-system drawing at device pixel ratio 3.5: the bitmap and the
// floor at that ratio (and the screen's label variants).
#define STOSUNEK_BITMAPY 3.5
#include "uklad.cpp"
