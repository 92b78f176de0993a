// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <string>
#include <vector>

namespace grafinka {

// The available area of the primary screen read from the X server directly,
// as Qt's xcb platform would report it, without an application object.
// Invalid when Qt would not use xcb, when something would make Qt's answer
// differ (its own options, scaling variables, Xft.dpi, a server without
// RandR 1.5, several monitors) or when the server cannot be asked: the caller then asks Qt.
QSize ObszarEkranuX11(const std::vector<std::string>& argumentyQt);

}  // namespace grafinka
