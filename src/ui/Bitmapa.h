// SPDX-License-Identifier: GPL-3.0-or-later
// Label bitmaps are loaded by bare name from the current folder at every use.
#pragma once

#include <QImage>
#include <QString>

namespace grafinka {

// Loads a .bmp file from the current folder and returns it as Format_RGB32.
// Missing file: EBladPliku("File not found", 2); a file that cannot be opened
// or read (also a folder of that name): EBladPliku("File access denied", 5);
// anything that does not decode as a bitmap: EBlad("Bitmap image is not valid").
QImage WczytajBitmape(const QString& nazwa);

}  // namespace grafinka
