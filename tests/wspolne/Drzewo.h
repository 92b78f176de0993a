// SPDX-License-Identifier: GPL-3.0-or-later
// A folder tree as it stands on disk, to tell whether anything in it changed.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace grafinka::test {

struct TWpisDrzewa {
  unsigned tryb = 0;                 // permission bits
  std::vector<unsigned char> bajty;  // regular files only
  long long czas = 0, zmiana = 0;    // mtime and ctime, in nanoseconds
  bool operator==(const TWpisDrzewa&) const = default;
};

// Every entry under `katalog` by its relative name ("." for the folder
// itself); links are not followed. Access times are left out: reading counts
// as no change.
std::map<std::string, TWpisDrzewa> StanDrzewa(const std::filesystem::path& katalog);

}  // namespace grafinka::test
