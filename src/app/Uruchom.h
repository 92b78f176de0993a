// SPDX-License-Identifier: GPL-3.0-or-later
// The body of each program's main: one start-up for both editions.
#pragma once

#include "app/Aplikacja.h"

namespace grafinka {

// Makes the Qt application, the application object of `edycja` and runs the
// event loop until an exit path ends it; returns the program's exit code.
int UruchomGrafinke(int& argc, char** argv, TEdycja edycja);

}  // namespace grafinka
