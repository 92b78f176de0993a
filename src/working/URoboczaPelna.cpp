// SPDX-License-Identifier: GPL-3.0-or-later
// The full edition's working window: the 22 controls that the trigonometric
// edition keeps hidden get a layout of their own on two grey panels, one beside
// the toolbar and one right of the drawing area, so that neither the toolbar
// nor the drawing area (and so no pixel of the plot) moves. Everything fits
// 1024 x 617, so the window opens whole on a 1024 x 768 projector at scale 1.
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>

#include "formularz/Panel.h"
#include "ui/GrupaOpcji.h"
#include "ui/ObszarRysunku.h"
#include "ui/PoleEdycji.h"
#include "ui/PoleWyboru.h"
#include "ui/PrzyciskMyszy.h"
#include "ui/TabelaWartosci.h"
#include "working/Katalog.h"
#include "working/URobocza.h"

namespace grafinka {

namespace {

const QColor Szary(128, 128, 128);
const QColor JasnyZolty(255, 255, 225);

constexpr int Przycisk = 37;  // picture buttons are 37 x 34
constexpr int PrzyciskH = 34;

// Beside the toolbar, the axes: scale option, axis division, the four limits
// in one row under them, and the shift arrows as a cross.
constexpr QRect MiejscePaska(500, 4, 520, 112);
// Right of the drawing area, the coefficients: values option with the edit
// and save buttons, the three tables, the extra values under them, then the
// number of graphs with clearing.
constexpr QRect MiejsceKolumny(786, 120, 234, 436);

// The widest value a table cell or limit field normally shows, whole.
const QString NajszerszaWartosc = QStringLiteral("-0,3333");
// The longest extra value (15 significant digits of a third).
const QString NajdluzszaWartoscDodatkowa = QStringLiteral("-0,333333333333333");

// Value cells wide enough for NajszerszaWartosc, and a table exactly three
// cells wide, so that every cell in view shows its value whole and the scroll
// bar steps from cell to cell up to the tenth.
void UlozTabele(TabelaWartosci* t, int x, int y) {
  const int komorka = std::max(35, t->fontMetrics().horizontalAdvance(NajszerszaWartosc) + 12);
  t->horizontalHeader()->setDefaultSectionSize(komorka);
  t->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  const int ramka = 2 * t->frameWidth();
  t->setGeometry(x, y, t->verticalHeader()->width() + 3 * komorka + ramka, 42);
}

}  // namespace

void TFRobocza::UlozPelne() {
  // The designed size; the window is then shown maximised, as the other edition's.
  resize(SzerokoscPelna, WysokoscPelna);

  // The selector offers every kind, in catalogue order.
  PoleWyboru* wybor = wybor_->WyborWykresu;
  wybor->clear();
  for (int k = 1; k <= LiczbaRodzajowFunkcji; ++k) wybor->addItem(NazwaFunkcji(k));
  wybor->setMaxVisibleItems(LiczbaRodzajowFunkcji);
  wybor->UstawTekstBezZdarzen(QStringLiteral("    Wybierz wykres"));

  PPasekDodatkowy = new TPanel(this, Szary, 3);
  PPasekDodatkowy->setGeometry(MiejscePaska);
  PKolumnaDodatkowa = new TPanel(this, Szary, 3);
  PKolumnaDodatkowa->setGeometry(MiejsceKolumny);
  // Behind the controls, which stay children of the window.
  PPasekDodatkowy->lower();
  PKolumnaDodatkowa->lower();

  // --- Beside the toolbar: the axes. ---
  SkalaOsiOXOY->setGeometry(506, 10, 150, 58);
  Podzialka->setGeometry(662, 10, 150, 58);
  const char* nazwy[4] = {"Xmin", "Xmax", "Ymin", "Ymax"};
  const std::array<PoleEdycji*, 4> granice = granice_->Pola();
  const int szerPola = std::max(40, granice[0]->fontMetrics().horizontalAdvance(NajszerszaWartosc) + 8);
  for (int i = 0; i < 4; ++i) {
    const int xe = 506 + (34 + 2 + szerPola + 6) * i, ye = 78;
    auto* e = new QLabel(QString::fromLatin1(nazwy[i]), this);
    e->setObjectName(QString::fromLatin1(nazwy[i]));
    e->setGeometry(xe, ye, 34, 23);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, JasnyZolty);
    e->setPalette(p);
    granice_->EtykietyGranic[static_cast<std::size_t>(i)] = e;
    granice[static_cast<std::size_t>(i)]->setGeometry(xe + 36, ye, szerPola, 23);
  }
  const int srodek = 922;  // the middle column of the cross
  WGore1->move(srodek, 8);
  WLewo1->move(srodek - Przycisk, 8 + PrzyciskH);
  WPrawo1->move(srodek + Przycisk, 8 + PrzyciskH);
  WDol1->move(srodek, 8 + 2 * PrzyciskH);

  // --- Right of the drawing area: the coefficients. ---
  const int x = 794;
  WartAB->setGeometry(x, 128, 150, 58);
  Edytuj->move(x, 190);
  EditStop->move(x + Przycisk, 190);
  // Saving stands apart from the two edit-mode buttons, flush with the group.
  Zapisz->move(x + 150 - Przycisk, 190);

  const std::array<TabelaWartosci*, 3> tabele = tabele_->Tabele();
  for (int i = 0; i < 3; ++i) UlozTabele(tabele[static_cast<std::size_t>(i)], x, 230 + 46 * i);

  // Delta, p and q under the tables, each field as wide as the longest value.
  const TPolaWynikow& w = *wyniki_;
  TPanel* panele[3] = {w.Panel1, w.Panel2, w.Panel3};
  PoleEdycji* pola[3] = {w.Edit1, w.Edit2, w.Edit3};
  const int szerDodatkowego =
      std::max(80, w.Edit1->fontMetrics().horizontalAdvance(NajdluzszaWartoscDodatkowa) + 8);
  for (int i = 0; i < 3; ++i) {
    panele[i]->move(x, 370 + 24 * i);
    pola[i]->setGeometry(x + 17, 370 + 24 * i, szerDodatkowego, 20);
  }

  LiczbaWykresow->setGeometry(x, 446, 150, 58);
  Czysc->move(x + 150 + 8, 446);
}

}  // namespace grafinka
