// SPDX-License-Identifier: GPL-3.0-or-later
// The busy flag of the working window's guarded handlers: taken only when it
// is "nie", given back when the handler ends, also when an error cuts it short,
// so one failed file operation never leaves the toolbar dead.
#pragma once

#include "stan/Stan.h"

namespace grafinka {

class TStrazZajetosci {
 public:
  explicit TStrazZajetosci(TStan& stan) : stan_(stan), wzial_(stan.Zajety == TakNie::nie) {
    if (wzial_) stan_.Zajety = TakNie::tak;
  }
  ~TStrazZajetosci() {
    if (wzial_) stan_.Zajety = TakNie::nie;
  }
  TStrazZajetosci(const TStrazZajetosci&) = delete;
  TStrazZajetosci& operator=(const TStrazZajetosci&) = delete;

  // False: another action is running (or the flag was never set); the handler returns at once.
  bool Wzial() const { return wzial_; }

 private:
  TStan& stan_;
  bool wzial_;
};

}  // namespace grafinka
