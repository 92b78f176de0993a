// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's password for the tool: typed without echo at a terminal, or
// read as one line from standard input when that is not a terminal (scripts).
#pragma once

#include <string>

namespace grafinka {

// Reads one line (without its line end). At a terminal `zacheta` is shown on
// standard error first. False when the input ended before anything was read.
bool CzytajHasloBezEcha(const std::string& zacheta, std::string& haslo);

}  // namespace grafinka
