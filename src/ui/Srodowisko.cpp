// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Srodowisko.h"

namespace grafinka {

namespace {
// Which environment the free functions act on; each one is owned elsewhere.
TSrodowisko* biezace = nullptr;
}  // namespace

TSrodowisko::TSrodowisko() : poprzednie_(biezace) { biezace = this; }

TSrodowisko::~TSrodowisko() { Odlacz(biezace, this, &TSrodowisko::poprzednie_); }

TSrodowisko* TSrodowisko::Biezace() { return biezace; }

}  // namespace grafinka
