// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pictures: window pictures as Qt resources under :/grafinka/,
// label bitmaps as files in the build's etykiety/ folder.
#pragma once

#include <QString>
#include <QStringList>

namespace grafinka {

// Registers the resource of the pictures; safe to call more than once.
void InicjujZasoby();

// Absolute path of the folder holding the label bitmaps of this build.
QString KatalogEtykiet();

// File names of the label bitmaps ("SX.bmp", ..., "Pi1.bmp", then the degree
// labels "St0.bmp" ... "St360.bmp").
QStringList NazwyEtykiet();

}  // namespace grafinka
