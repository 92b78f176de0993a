// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/PolaWynikow.h"

#include <QLabel>

#include "formularz/AplikacjaOkien.h"
#include "formularz/Panel.h"
#include "plot/PrezentacjaTryg.h"
#include "ui/GranicaBledow.h"
#include "ui/Kolory.h"
#include "ui/Obrazki.h"
#include "ui/PoleEdycji.h"
#include "working/Katalog.h"
#include "working/Kontrolki.h"

namespace grafinka {

namespace {
// Creates the six result fields and writes ready-made texts into them; nothing is computed here.
// The fields come from two separate build calls, and the pointers are null before them, so Czysc,
// Zastosuj and PokazSymbole need ZbudujDodatkowe to have run, while CzyscNaPasku needs only
// ZbudujNaPasku. Texts go in through UstawTekstOdPoczatku, clearing included.
const QColor TloSymboli(217, 204, 196);
}  // namespace

TPolaWynikow::TPolaWynikow(TAplikacjaOkien& app) : app_(app) {}

void TPolaWynikow::ZbudujNaPasku(QWidget* p) {
  // Visible shortening of long numbers is not switched on here: the window does it for these three
  // right after this call, together with its y field.
  DlaZeraE = NowePole(p, 348, 34, 80, 23, kolor::bordowy, kolor::bialy, true,
                      "Współrzędna y punktu przecięcia się wykresu z osią OY");
  Zerowe1E = NowePole(p, 348, 56, 80, 23, kolor::niebieski, kolor::bialy, true, "Miejsce zerowe");
  Zerowe2E = NowePole(p, 348, 78, 80, 23, kolor::niebieski, kolor::bialy, true, "Miejsce zerowe");
}

void TPolaWynikow::ZbudujDodatkowe(QWidget* okno) {
  // Addresses of the members, so that one loop can create each set and store it: index i picks the
  // panel, symbol and field that belong together.
  std::array<TPanel**, 3> panele = {&Panel1, &Panel2, &Panel3};
  std::array<QLabel**, 3> symbole = {&Image4, &Image8, &Image9};
  std::array<PoleEdycji**, 3> pola = {&Edit1, &Edit2, &Edit3};
  for (int i = 0; i < 3; ++i) {
    // Sets start at 500, 600 and 700. The field begins 17 to the right and is 80 wide, so the
    // first ends at 597, just short of the next symbol.
    int px = 500 + 100 * i;
    auto* panel = new TPanel(okno, TloSymboli, 0);
    panel->setGeometry(px, 258, 15, 20);
    auto* sym = new QLabel(panel);
    sym->setGeometry(1, 1, 13, 18);
    sym->setPixmap(ObrazekZasobu(QString::fromLatin1(ZasobySymboli[static_cast<std::size_t>(i)])));
    // Hiding the panel hides the symbol inside it; PokazSymbole brings both back.
    panel->hide();
    *panele[static_cast<std::size_t>(i)] = panel;
    *symbole[static_cast<std::size_t>(i)] = sym;
    *pola[static_cast<std::size_t>(i)] = NowePole(okno, px + 17, 258, 80, 20, TloSymboli, kolor::czarny, true,
                                                  "Wartość zależna od rodzaju funkcji");
    (*pola[static_cast<std::size_t>(i)])->setFrame(false);
    (*pola[static_cast<std::size_t>(i)])->UstawSkracanie(true);
  }
  for (PoleEdycji* e : {Edit1, Edit2, Edit3})
    connect(e, &PoleEdycji::wcisniety, this, [this](Qt::MouseButton b) { EditMouseDown(b); });
}

void TPolaWynikow::EditMouseDown(Qt::MouseButton przycisk) {
  Chron([&] {
    if (przycisk == Qt::RightButton) app_.PokazPomoc(QStringLiteral("FInfWartosciDodatkowe"));
  });
}

void TPolaWynikow::Wpisz(TPoleWyniku p, const QString& tekst) {
  // Edit3 is the fallback of the chain: a new TPoleWyniku value without a branch of its own would
  // be written there.
  PoleEdycji* f = p == TPoleWyniku::DlaZeraE   ? DlaZeraE
                  : p == TPoleWyniku::Zerowe1E ? Zerowe1E
                  : p == TPoleWyniku::Zerowe2E ? Zerowe2E
                  : p == TPoleWyniku::Edit1    ? Edit1
                  : p == TPoleWyniku::Edit2    ? Edit2
                                               : Edit3;
  f->UstawTekstOdPoczatku(tekst);
}

void TPolaWynikow::Wpisz(const TWynikiPrezentacji& w) {
  // A presentation fills only the toolbar fields; Edit1 to Edit3 keep their texts.
  DlaZeraE->UstawTekstOdPoczatku(w.DlaZeraE);
  Zerowe1E->UstawTekstOdPoczatku(w.Zerowe1E);
  Zerowe2E->UstawTekstOdPoczatku(w.Zerowe2E);
}

void TPolaWynikow::CzyscNaPasku() {
  for (PoleEdycji* f : {DlaZeraE, Zerowe1E, Zerowe2E}) f->UstawTekstOdPoczatku(QString());
}

void TPolaWynikow::Czysc() {
  for (PoleEdycji* f : {DlaZeraE, Zerowe1E, Zerowe2E, Edit1, Edit2, Edit3})
    f->UstawTekstOdPoczatku(QString());
}

void TPolaWynikow::Zastosuj(const TOpisPolWynikow& o) {
  // A missing entry (nullopt) leaves the field alone, while an entry holding an empty string
  // clears it.
  auto zastosuj = [](PoleEdycji* f, const std::optional<QString>& t) {
    if (t) f->UstawTekstOdPoczatku(*t);
  };
  zastosuj(Edit1, o.Edit1);
  zastosuj(Edit2, o.Edit2);
  zastosuj(Edit3, o.Edit3);
  zastosuj(DlaZeraE, o.DlaZeraE);
  zastosuj(Zerowe1E, o.Zerowe1E);
  zastosuj(Zerowe2E, o.Zerowe2E);
}

void TPolaWynikow::PokazSymbole(bool widoczne) {
  // Switches the symbols only; the fields beside them have to be shown or hidden separately.
  for (TPanel* p : {Panel1, Panel2, Panel3}) p->setVisible(widoczne);
}

}  // namespace grafinka
