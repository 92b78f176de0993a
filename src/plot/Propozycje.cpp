// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Propozycje.h"

#include "plot/RegulyRodzajow.h"

namespace grafinka {

// Looks up a kind's proposed values and starting axis division, falling back to one shared
// all-zero set when the number names no kind.
const TPropozycje& PropozycjeRodzaju(int k) {
  static const TPropozycje zadne{};
  const TRegulyRodzaju* r = RegulyRodzaju(k);
  return r ? r->Propozycje : zadne;
}

TPodzialka PodzialkaStartowa(int k) {
  if (RodzajPodzialkiJednakowej(k)) return TPodzialka::Jednakowa;
  if (RodzajTrygonometryczny(k)) return TPodzialka::brak;
  return TPodzialka::Rozna;
}

}  // namespace grafinka
