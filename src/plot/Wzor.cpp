// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Wzor.h"

#include "plot/RegulyRodzajow.h"

namespace grafinka {

// Delegates to the kind's Wzor rule; without a row or rule the caption is empty.
QString WzorZWspolczynnikami(int k, const TWspWykresu& w) {
  const TRegulyRodzaju* r = RegulyRodzaju(k);
  return r && r->Wzor ? r->Wzor(w) : QString();
}

}  // namespace grafinka
