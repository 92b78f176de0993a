// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one palette: the drawing, the presentation and the windows
// take their colours from here.
#pragma once

#include <QRgb>

namespace grafinka {

// The classic standard colours (red, green, blue).
namespace kolor {
inline constexpr QRgb czarny = 0xFF000000;
inline constexpr QRgb bordowy = 0xFF800000;    // maroon
inline constexpr QRgb zielony = 0xFF008000;    // green
inline constexpr QRgb oliwkowy = 0xFF808000;   // olive
inline constexpr QRgb granatowy = 0xFF000080;  // navy
inline constexpr QRgb purpurowy = 0xFF800080;  // purple
inline constexpr QRgb morski = 0xFF008080;     // teal
inline constexpr QRgb szary = 0xFF808080;      // gray
inline constexpr QRgb srebrny = 0xFFC0C0C0;    // silver
inline constexpr QRgb czerwony = 0xFFFF0000;
inline constexpr QRgb limonkowy = 0xFF00FF00;  // lime
inline constexpr QRgb zolty = 0xFFFFFF00;
inline constexpr QRgb niebieski = 0xFF0000FF;
inline constexpr QRgb fuksja = 0xFFFF00FF;
inline constexpr QRgb akwamaryna = 0xFF00FFFF;  // aqua
inline constexpr QRgb bialy = 0xFFFFFFFF;
inline constexpr QRgb podpowiedz = 0xFFFFFFE1;     // the classic tooltip background
inline constexpr QRgb jasnozielony = 0xFFDEFDDB;   // selectors and help windows
inline constexpr QRgb bladoczerwony = 0xFFFF9C9C;  // a base graph under its transformation
}  // namespace kolor

}  // namespace grafinka
