// SPDX-License-Identifier: GPL-3.0-or-later
// Asking for a password on the command line.
#pragma once

#include <optional>
#include <string>

namespace grafinka {

// One line from standard input. On a terminal the prompt goes to standard
// error and what is typed is not echoed (the terminal's settings come back
// afterwards, also when the program is interrupted). From a pipe or a file the
// line is read as it comes, without a prompt. nullopt at the end of input.
std::optional<std::string> PodajHaslo(const std::string& zacheta);

// The school's grafinka.conf (beside the installation) may keep editing and
// the answer keys to its editing group: for anyone else a message naming
// `plik` goes to standard error and the answer is false.
bool WolnoEdytowac(const std::string& plik);

// Whether the settings file `plik` lies in the school's shared folder
// (katalog= of grafinka.conf), whose modes a change keeps.
bool WKataloguSzkoly(const std::string& plik);

}  // namespace grafinka
