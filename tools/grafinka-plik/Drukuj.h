// SPDX-License-Identifier: GPL-3.0-or-later
// grafinka-plik drukuj: the test worksheet (with its answer key on request)
// or the tasks handout of one kind as a PDF, the same documents the program prints.
#pragma once

#include <string>
#include <vector>

namespace grafinka {

// a[0] is "drukuj". Returns the tool's exit code (0 done, 1 failed, 2 misuse).
int Drukuj(const std::vector<std::string>& a);

}  // namespace grafinka
