// SPDX-License-Identifier: GPL-3.0-or-later
// Degrees or radians, and the teacher's hold on a running presentation: the
// entries "Kąty w stopniach" and "Zatrzymaj" / "Wznów" of the drawing area's
// menu, the keys of the drawing area, the readout of a stopped frame.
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

void TFRobocza::PolaczPrezentacje() {
  // Below the separator of the drawing's entries.
  AKatyWStopniach = PRysunek->addAction(QStringLiteral("Kąty w stopniach"));
  AKatyWStopniach->setCheckable(true);
  connect(AKatyWStopniach, &QAction::triggered, this, [this] { KatyWStopniachClick(); });
  APrzeksztalcenia = PRysunek->addAction(QStringLiteral("Przekształcenia…"));
  connect(APrzeksztalcenia, &QAction::triggered, this, [this] { PrzeksztalceniaClick(); });
  ZbudujPrzeksztalcenia();
  AZatrzymaj = PRysunek->addAction(QStringLiteral("Zatrzymaj"));
  DostepnaWTrakcie(AZatrzymaj);
  connect(AZatrzymaj, &QAction::triggered, this, [this] { ZatrzymajClick(); });
  Image1->UstawObslugeKlawiszy(
      [this](int klawisz, Qt::KeyboardModifiers m) { return m == Qt::NoModifier && Image1KeyDown(klawisz); });
}

void TFRobocza::UstawMenuRysunku() {
  const TSterowaniePrezentacji& p = R().Prezentacja;
  AZatrzymaj->setText(p.Trwa && p.Zatrzymana ? QStringLiteral("Wznów") : QStringLiteral("Zatrzymaj"));
  AKatyWStopniach->setChecked(S().KatyWStopniach);
  // Only the trigonometric kinds have transformations.
  if (!RodzajTrygonometryczny(S().NrFunkcji)) APrzeksztalcenia->setEnabled(false);
}

void TFRobocza::WczytajPreferencje() {
  if (preferencjeWczytane_) return;
  S().KatyWStopniach = CzytajPreferencje(PlikPreferencji(M().Plik())).KatyWStopniach;
  preferencjeWczytane_ = true;
}

void TFRobocza::KatyWStopniachClick() {
  Chron([&] {
    S().KatyWStopniach = !S().KatyWStopniach;
    AKatyWStopniach->setChecked(S().KatyWStopniach);
    // The y shown follows the new reading of x at once, the panel its unit.
    if (RodzajTrygonometryczny(S().NrFunkcji) && !WartXE->text().isEmpty()) ObliczY(S().NrFunkcji);
    if (PPrzeksztalcenia->isVisible()) UstawPropozycjePrzeksztalcen(!S().KatyWStopniach);
    PiszCechyPrzeksztalcenia();
    // Lessons used read-only: the choice holds for this run only.
    if (M().TylkoDoOdczytu()) return;
    try {
      ZapiszPreferencje(PlikPreferencji(M().Plik()), TPreferencje{S().KatyWStopniach});
    } catch (const EBladPliku& e) {
      if (!BladTylkoDoOdczytu(e.Przyczyna)) throw;
    }
  });
}

void TFRobocza::ZatrzymajClick() {
  Chron([&] {
    TSterowaniePrezentacji& p = R().Prezentacja;
    if (!p.Trwa) return;
    p.Zatrzymana = !p.Zatrzymana;
    p.Cel = p.Klatka;
    // The frame loop looks at once instead of after its pause.
    PrzerwijPauze();
  });
}

bool TFRobocza::Image1KeyDown(int klawisz) {
  TSterowaniePrezentacji& p = R().Prezentacja;
  if (!p.Trwa) return false;
  switch (klawisz) {
    case Qt::Key_Space:
      ZatrzymajClick();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      if (!p.Zatrzymana) return true;
      p.Cel = klawisz == Qt::Key_Left    ? std::max(1, p.Cel - 1)
              : klawisz == Qt::Key_Right ? std::min(LiczbaKlatek, p.Cel + 1)
              : klawisz == Qt::Key_Home  ? 1
                                         : LiczbaKlatek;
      PrzerwijPauze();
      return true;
    default:
      return false;
  }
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
