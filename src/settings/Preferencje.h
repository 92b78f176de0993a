// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own choices that are no part of the lesson records: a small
// text file beside the settings file, one "key=value" a line. It is written
// only when a choice changes, never at the first start, and the records'
// bytes never hold any of it.
#pragma once

#include <filesystem>

namespace grafinka {

struct TPreferencje {
  bool KatyWStopniach = false;  // angles of the trigonometric kinds in degrees
  bool operator==(const TPreferencje&) const = default;
};

inline constexpr const char* NazwaPlikuPreferencji = "Preferencje.ini";

// The preferences file beside `plikUstawien`.
std::filesystem::path PlikPreferencji(const std::filesystem::path& plikUstawien);

// What the file says; the defaults where it is missing, unreadable, not a
// regular file (a symbolic link is not followed) or says something unknown.
TPreferencje CzytajPreferencje(const std::filesystem::path& plik);

// Replaces the file whole: a new file of mode 0600 under a temporary name in
// the same folder, synced, then renamed over the old name (a symbolic link of
// that name is replaced, never followed). Throws EBladPliku; the old file
// stays as it was on any failure.
void ZapiszPreferencje(const std::filesystem::path& plik, const TPreferencje& p);

// Whether an error of ZapiszPreferencje means that the folder cannot be
// written at all (lessons used read-only): the choice then lives in memory.
bool BladTylkoDoOdczytu(int errnoBledu);

}  // namespace grafinka
