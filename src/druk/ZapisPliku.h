// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a finished file (a PDF, a PNG) so that nothing half-written is ever
// left under the user's name: the bytes go to a hidden temporary file in the
// same folder, are flushed to the disk, and only then take the final name.
#pragma once

#include <QByteArray>
#include <QString>

#include "liczba/Bledy.h"

namespace grafinka::druk {

// A file that could not be written; what() is the Polish text for the user.
struct EBladZapisu : EBlad {
  enum class TPowod { istnieje, nieZwykly, brakDostepu, brakMiejsca, brakFolderu, inny };
  EBladZapisu(const std::string& tekst, TPowod powod) : EBlad(tekst), Powod(powod) {}
  TPowod Powod;
};

// The checks ZapiszPlik makes before writing, for a caller that must refuse
// before asking anything else: throws EBladZapisu naming the real cause (a
// folder, something else that is not a regular file, an existing file
// without `nadpisz`, a missing folder, a full disk).
void SprawdzCel(const QString& sciezka, bool nadpisz);

// Writes `dane` as the file `sciezka`. Without `nadpisz` an existing file is
// refused (also one that appears while writing); with it a regular file is
// replaced whole. Something that is not a regular file (a device, a folder, a
// symbolic link) is never replaced. Throws EBladZapisu; on failure the
// temporary file is removed and an existing file keeps its old contents.
void ZapiszPlik(const QString& sciezka, const QByteArray& dane, bool nadpisz);

}  // namespace grafinka::druk
