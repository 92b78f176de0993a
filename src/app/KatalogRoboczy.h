// SPDX-License-Identifier: GPL-3.0-or-later
// The user's working folder: the program opens "Ustawienia.rob" and the label
// bitmaps by bare name in its current folder, so before the first window it
// prepares that folder from the data installed with the program and enters it.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "liczba/Bledy.h"

namespace grafinka {

// A start that cannot go on; what() is a Polish sentence for the user.
struct EKatalogRoboczy : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the shipped lessons (lekcje/[0-9]*.txt) and label bitmaps (etykiety/)
// are: ../share/grafinka beside the program's bin/ folder when installed, or the
// build folder itself when the program runs from there. Throws EKatalogRoboczy.
std::filesystem::path ZnajdzDaneProgramu(const std::filesystem::path& katalogProgramu);

// $XDG_DATA_HOME/grafinka, by default ~/.local/share/grafinka. Throws EKatalogRoboczy.
std::filesystem::path DomyslnyKatalogRoboczy();

// The cause of a settings store's failure in Polish, from the real errno
// behind its classic text ("błąd wejścia-wyjścia", never "brak uprawnień",
// for an EIO that the classic number 5 shares with a refusal).
std::string PowodBledu(const EBladPliku& b);

// The label bitmaps of the data folder to copy: the names of NazwyEtykiet and
// their NAME@2x.bmp-style variants, sorted. Throws EKatalogRoboczy when one of
// those names is missing.
std::vector<std::filesystem::path> ObrazkiDoSkopiowania(const std::filesystem::path& dane);

struct TPrzygotowanie {
  bool utworzonoKatalog = false;
  bool utworzonoPlik = false;
  int skopiowaneObrazki = 0;
  // The folder holds a settings file but this user may not write the folder:
  // nothing was copied in, the program reads the label bitmaps it lacks from
  // the data folder.
  bool tylkoDoOdczytu = false;
};

// Creates the folder if missing (mode 0700, with its missing parents), copies
// the label bitmaps it lacks (unless the folder is one this user may only
// read, with a settings file in it) and, when it has no settings file, makes one of
// default records with the shipped lessons imported (mode 0600, written under a
// temporary name and renamed). Never changes a file that is already there.
// On failure throws EKatalogRoboczy and removes what it made.
// A new settings file takes the school's lessons (`szkola`/lekcje/[0-9]*.txt,
// each kind from its header) and the shipped ones of every other kind.
// A folder this user may write is refused, before anything is made in it,
// when another user owns it or may write it, and so is such a settings file
// in it (the store's OdmowaZapisu); a symbolic link on the way is followed
// only where nobody else could have put it. Modes already there stay.
TPrzygotowanie PrzygotujKatalogRoboczy(const std::filesystem::path& katalog,
                                       const std::filesystem::path& dane,
                                       const std::filesystem::path& szkola = {});

// The start-up step of both programs: prepares `katalog` (or the default
// folder) from the data beside the running program and makes it the current
// folder. On failure reports the reason on stderr and in a message box and
// returns false.
bool WejdzDoKataloguRoboczego(const std::optional<std::string>& katalog,
                              const std::filesystem::path& szkola = {});

}  // namespace grafinka
