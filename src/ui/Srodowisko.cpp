// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Srodowisko.h"

namespace grafinka {

namespace {
// Which environment the free functions act on; each one is owned elsewhere.
TSrodowisko* biezace = nullptr;
}  // namespace

TSrodowisko::TSrodowisko() : poprzednie_(biezace) { biezace = this; }

TSrodowisko::~TSrodowisko() {
  // Out-of-order destruction would leave a dangling pointer; unlink wherever we are.
  if (biezace == this) {
    biezace = poprzednie_;
    return;
  }
  for (auto* s = biezace; s; s = s->poprzednie_)
    if (s->poprzednie_ == this) {
      s->poprzednie_ = poprzednie_;
      break;
    }
}

TSrodowisko* TSrodowisko::Biezace() { return biezace; }

}  // namespace grafinka
