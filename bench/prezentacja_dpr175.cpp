// SPDX-License-Identifier: GPL-3.0-or-later
// The trigonometric presentation at device pixel ratio 1.75: the bitmap and the
// floor at that ratio (and the screen's label variants).
#define STOSUNEK_BITMAPY 1.75
#include "prezentacja.cpp"
