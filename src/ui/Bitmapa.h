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
// Every call checks the file with one stat of its name. Its decoded picture is
// kept (by the current environment, ui/Srodowisko.h) and reused only while the file's device, inode, size,
// modification and status-change times, mode and owner are those it was read with. A file whose status
// changed in the clock tick of the read (a change in the same tick could keep every time) is read once
// more at its next use; a file copied or changed before that is read once.
// A bare name missing from the current folder is looked up in the folder set
// here, if any (the program's own label bitmaps, for a working folder this
// user may only read, where they are not copied in).
// The picture comes with the device pixel ratio asked for (a variant's 2 or 3),
// kept with it, so that every use of an unchanged file shares one picture.
QImage WczytajBitmape(const QString& nazwa, qreal stosunek = 1);

// Once per process at start; an empty text turns the lookup off.
void UstawZapasoweObrazki(const QString& katalog);

}  // namespace grafinka
