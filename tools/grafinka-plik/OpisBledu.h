// SPDX-License-Identifier: GPL-3.0-or-later
// What the tool tells a user about a failed file operation.
#pragma once

#include <string>

#include "settings/Ustawienia.h"

namespace grafinka {

// The real cause (no such file, no access, read-only file system, locked by a
// running copy, disk full, input-output error with its number ...), in Polish.
std::string OpisBledu(const EBladPliku& e);

// "FILE: cause (classic text)", or "FILE: text" for a message written whole.
std::string TekstBleduPliku(const std::string& plik, const EBladPliku& e);

}  // namespace grafinka
