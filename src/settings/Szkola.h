// SPDX-License-Identifier: GPL-3.0-or-later
// The school's own settings, kept by the administrator outside the package
// and never written by the programs: lessons (lekcje/*.txt) and the file
// grafinka.conf with the shared lessons folder and who may edit.
#pragma once

#include "system/System.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace grafinka {

// /etc/grafinka for programs installed in /usr/bin (ROOT/etc/grafinka for
// ROOT/usr/bin, a staged installation), PREFIX/etc/grafinka for those
// installed in any other PREFIX/bin (GNU's rule for the configuration folder).
std::filesystem::path KatalogSzkoly(const std::filesystem::path& katalogProgramu);

struct TUstawieniaSzkoly {
  // katalog=: the lessons folder every account uses unless --katalog says otherwise.
  std::optional<std::string> katalog;
  // edycja=: empty for "wszyscy" (everybody may edit), or the name of the
  // group whose members (and root) may edit lessons and set the password.
  std::string grupaEdycji;
  // Lines that could not be used, each "grafinka.conf:N: why", for standard error.
  std::vector<std::string> uwagi;
};

// Reads KATALOG/grafinka.conf: lines "name = value", blank lines and lines
// starting with '#' or ';' ignored, unknown names noted. A missing file gives
// the defaults; one that cannot be read is noted and gives the defaults too.
TUstawieniaSzkoly CzytajUstawieniaSzkoly(const std::filesystem::path& katalog);
TUstawieniaSzkoly CzytajUstawieniaSzkolyZTekstu(const std::string& tekst);

// Whether the user with these ids may edit: everybody when no group is set,
// otherwise root and the members of the group (primary or supplementary). A
// group that does not exist lets nobody but root edit.
#ifndef _WIN32
bool MozeEdytowac(const TUstawieniaSzkoly& u, uid_t uzytkownik, gid_t grupa, const std::vector<gid_t>& grupy);
#endif
// The same for the running process.
bool MozeEdytowac(const TUstawieniaSzkoly& u);

// Whether `katalog` is the school's shared lessons folder (katalog=): its
// files keep the modes the school gave them.
bool WspolnyKatalog(const TUstawieniaSzkoly& u, const std::filesystem::path& katalog);

// The message for a user outside the editing group.
std::string TekstBezPrawaEdycji(const TUstawieniaSzkoly& u);

}  // namespace grafinka
