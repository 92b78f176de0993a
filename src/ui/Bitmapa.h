// SPDX-License-Identifier: GPL-3.0-or-later
// Label bitmaps are loaded by bare name from the current folder at every use.
#pragma once

#include <QImage>
#include <QString>

namespace grafinka {

// Loads a .bmp file from the current folder and returns it as Format_RGB32.
// Missing file: EBladPliku("File not found", 2); a file that cannot be opened
// or read (also a folder or any other non-regular file of that name):
// EBladPliku("File access denied", 5); anything that does not decode as a
// bitmap: EBlad("Bitmap image is not valid").
// The file is opened at every call; its decoded picture is kept and reused
// only while the open file's device, inode, size and modification time are
// those it was read with, and only once that modification time lies clearly
// before the read (a write in the same clock tick could keep all four).
QImage WczytajBitmape(const QString& nazwa);

}  // namespace grafinka
