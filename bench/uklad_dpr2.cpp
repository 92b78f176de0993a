// SPDX-License-Identifier: GPL-3.0-or-later
// The axis scale and the coordinate-system drawing on a screen of device pixel
// ratio 2: the bitmap is 1522 x 872 device pixels, the labels come in their @2x
// variants, and the floor fills and copies that bitmap.
#define STOSUNEK_BITMAPY 2
#include "uklad.cpp"
