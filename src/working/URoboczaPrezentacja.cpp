// SPDX-License-Identifier: GPL-3.0-or-later
// Degrees or radians as the preferences file keeps them and as the window
// follows a change of them, and the readout of a stopped presentation.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "formularz/AplikacjaOkien.h"
#include "formularz/Panel.h"
#include "plot/Prezentacja.h"
#include "settings/Preferencje.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"
#include "ui/GranicaBledow.h"
#include "ui/ObszarRysunku.h"
#include "ui/PoleEdycji.h"
#include "ui/Zdarzenia.h"
#include "working/URobocza.h"

namespace grafinka {

void TFRobocza::WczytajPreferencje() {
  if (preferencjeWczytane_) return;
  S().KatyWStopniach = CzytajPreferencje(PlikPreferencji(M().Plik())).KatyWStopniach;
  preferencjeWczytane_ = true;
}

void TFRobocza::ZmienionaJednostkaKatow() {
  // The y shown follows the new reading of x at once, the panel its unit.
  if (RodzajTrygonometryczny(S().NrFunkcji) && !WartXE->text().isEmpty()) ObliczY(S().NrFunkcji);
  przeksztalcenia_->ZmienionaJednostka(!S().KatyWStopniach);
}

void TFRobocza::PokazOdczyt(const QString& tekst) {
  if (tekst.isEmpty()) {
    OdczytPrezentacji->hide();
    OpiszRysunek(WzorRodzaju(QStringLiteral("Wykres funkcji %1, prezentacja trwa")));
    return;
  }
  OpiszRysunek(WzorRodzaju(QStringLiteral("Wykres funkcji %1, prezentacja zatrzymana: ")) + tekst);
  OdczytPrezentacji->setText(tekst);
  OdczytPrezentacji->adjustSize();
  OdczytPrezentacji->move(Image1->width() - OdczytPrezentacji->width() - 6, 6);
  OdczytPrezentacji->show();
  OdczytPrezentacji->raise();
}

}  // namespace grafinka
