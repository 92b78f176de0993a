// SPDX-License-Identifier: GPL-3.0-or-later
// Grafinka, the full edition: all eleven kinds and every toolbar control.
#include "app/Uruchom.h"

int main(int argc, char** argv) { return grafinka::UruchomGrafinke(argc, argv, grafinka::TEdycja::pelna); }
