// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs of the algebraic kinds and their animation at device pixel ratio 2: the bitmap and the
// floor at that ratio (and the screen's label variants).
#define STOSUNEK_BITMAPY 2
#include "wykresy.cpp"
