// SPDX-License-Identifier: GPL-3.0-or-later
// The full edition's working window: the 22 controls that the trigonometric
// edition keeps hidden get a layout of their own on two grey panels, one beside
// the toolbar and one right of the drawing area, so that neither the toolbar
// nor the drawing area (and so no pixel of the plot) moves. The window grows
// to a fixed size that holds them all; without a window manager nothing else
// would size it.
#include <QLabel>

#include "app/Panel.h"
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

// Beside the toolbar: the values option with the edit and save buttons under
// it, the three tables in a row and the extra values under the tables.
constexpr QRect MiejscePaska(500, 4, 632, 112);
// Right of the drawing area: scale with its limits, axis division, number of
// graphs with clearing, and the four arrows as a cross.
constexpr QRect MiejsceKolumny(788, 120, 344, 256);

}  // namespace

void TFRobocza::UlozPelne() {
  // A fixed size: maximising (which the offscreen platform does, to its small
  // screen) must neither cut controls off nor move the drawing area.
  setFixedSize(SzerokoscPelna, WysokoscPelna);

  // The selector offers every kind, in catalogue order.
  WyborWykresu->clear();
  for (int k = 1; k <= LiczbaRodzajowFunkcji; ++k) WyborWykresu->addItem(NazwaFunkcji(k));
  WyborWykresu->setMaxVisibleItems(LiczbaRodzajowFunkcji);
  WyborWykresu->UstawTekstBezZdarzen(QStringLiteral("    Wybierz wykres"));

  PPasekDodatkowy = new TPanel(this, Szary, 3);
  PPasekDodatkowy->setGeometry(MiejscePaska);
  PKolumnaDodatkowa = new TPanel(this, Szary, 3);
  PKolumnaDodatkowa->setGeometry(MiejsceKolumny);
  // Behind the controls, which stay children of the window.
  PPasekDodatkowy->lower();
  PKolumnaDodatkowa->lower();

  // --- Beside the toolbar. ---
  WartAB->setGeometry(508, 10, 150, 58);
  Edytuj->move(508, 74);
  EditStop->move(508 + Przycisk, 74);
  // Saving stands apart from the two edit-mode buttons, flush with the group.
  Zapisz->move(508 + 150 - Przycisk, 74);

  const int xTabel[3] = {666, 820, 974};
  TabelaWartosci* tabele[3] = {WspA, WspB, WspC};
  for (int i = 0; i < 3; ++i) tabele[i]->move(xTabel[i], 10);

  // Delta, p and q under the tables, level with the buttons.
  TPanel* panele[3] = {Panel1, Panel2, Panel3};
  PoleEdycji* pola[3] = {Edit1, Edit2, Edit3};
  for (int i = 0; i < 3; ++i) {
    panele[i]->move(xTabel[i], 81);
    pola[i]->move(xTabel[i] + 17, 81);
  }

  // --- Right of the drawing area. ---
  const int x = 796;
  SkalaOsiOXOY->setGeometry(x, 128, 150, 58);
  const char* nazwy[4] = {"Xmin", "Xmax", "Ymin", "Ymax"};
  PoleEdycji* granice[4] = {XminE, XmaxE, YminE, YmaxE};
  for (int i = 0; i < 4; ++i) {
    const int kol = i % 2, wiersz = i / 2;
    const int xe = 952 + 82 * kol, ye = 134 + 28 * wiersz;
    auto* e = new QLabel(QString::fromLatin1(nazwy[i]), this);
    e->setObjectName(QString::fromLatin1(nazwy[i]));
    e->setGeometry(xe, ye, 34, 23);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, JasnyZolty);
    e->setPalette(p);
    EtykietyGranic[static_cast<std::size_t>(i)] = e;
    granice[i]->move(xe + 36, ye);
  }
  Podzialka->setGeometry(x, 194, 150, 58);

  LiczbaWykresow->setGeometry(x, 266, 150, 58);
  Czysc->move(x, 332);
  const int srodek = 980 + Przycisk;  // the middle column of the cross
  WGore1->move(srodek, 266);
  WLewo1->move(srodek - Przycisk, 266 + PrzyciskH);
  WPrawo1->move(srodek + Przycisk, 266 + PrzyciskH);
  WDol1->move(srodek, 266 + 2 * PrzyciskH);
}

}  // namespace grafinka
