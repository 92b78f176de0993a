// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/Kontrolki.h"

#include <QPalette>
#include <QString>

#include "assets/Zasoby.h"
#include "ui/GrupaOpcji.h"
#include "ui/Kolory.h"
#include "ui/Obrazki.h"
#include "ui/PoleEdycji.h"
#include "ui/PrzyciskMyszy.h"
#include "ui/TabelaWartosci.h"

namespace grafinka {

// Reads typed numbers and creates the window's controls with their geometry, colours, focus policy
// and tooltips. Each factory hands its new control to the given Qt parent, which then owns and
// deletes it, and returns a plain pointer for the caller to use. CzytajWpisana only ever sets
// `blad` to true, so the caller must initialise it, and one flag can collect errors over several
// reads.
std::optional<TLiczba> CzytajWpisana(const QString& tekst, bool& blad) {
  if (tekst == QStringLiteral("-")) return std::nullopt;
  if (tekst.isEmpty()) return TLiczba{};
  if (auto l = CzytajLiczbe(tekst.toStdString())) return *l;
  blad = true;
  return TLiczba{};
}

// Background and text are each set under several palette roles, because widget classes paint from
// different ones. Starting from the widget's current palette keeps its other roles.
void Koloruj(QWidget* w, const QColor& tlo, const QColor& tekst) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, tlo);
  p.setColor(QPalette::Window, tlo);
  p.setColor(QPalette::Text, tekst);
  p.setColor(QPalette::WindowText, tekst);
  p.setColor(QPalette::ButtonText, tekst);
  w->setPalette(p);
}

PoleEdycji* NowePole(QWidget* rodzic, int x, int y, int s, int h, const QColor& tlo, const QColor& tekst,
                     bool tylkoOdczyt, const char* podpowiedz) {
  auto* e = new PoleEdycji(rodzic);
  e->setGeometry(x, y, s, h);
  Koloruj(e, tlo, tekst);
  e->setReadOnly(tylkoOdczyt);
  // A field to type into is a Tab stop; a result field is read by a click.
  e->setFocusPolicy(tylkoOdczyt ? Qt::ClickFocus : Qt::StrongFocus);
  // With this policy the field opens no menu of its own; Qt leaves the event to the parent widget.
  e->setContextMenuPolicy(Qt::NoContextMenu);
  if (podpowiedz) e->setToolTip(QString::fromUtf8(podpowiedz));
  return e;
}

TPrzyciskMyszy* NowyPrzycisk(QWidget* rodzic, int x, int y, const char* glif, const char* podpowiedz) {
  auto* b = new TPrzyciskMyszy(rodzic);
  b->setGeometry(x, y, 37, 34);
  // `glif` is the bare resource name: "abc" loads ":/grafinka/abc.png".
  b->UstawObrazek(ObrazekZasobu(QStringLiteral(":/grafinka/%1.png").arg(QLatin1String(glif))));
  b->setToolTip(QString::fromUtf8(podpowiedz));
  // The button is given a picture and no caption here, so the tooltip also serves as the name that
  // screen readers announce.
  b->setAccessibleName(b->toolTip());
  // Reached by Tab; a click leaves the focus where it was, as before.
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

GrupaOpcji* NowaGrupa(QWidget* rodzic, int x, int y, const char* napis, const char* e0, const char* e1,
                      const char* podpowiedz) {
  auto* g = new GrupaOpcji(QString::fromUtf8(napis), {QString::fromUtf8(e0), QString::fromUtf8(e1)}, rodzic);
  g->setGeometry(x, y, 150, 58);
  g->UstawKolorTla(kolor::szary);
  g->UstawKolorTekstu(kolor::podpowiedz);
  g->setToolTip(QString::fromUtf8(podpowiedz));
  g->setContextMenuPolicy(Qt::NoContextMenu);
  // Tab passes over the group itself; it takes the focus by a click.
  g->setFocusPolicy(Qt::ClickFocus);
  return g;
}

TabelaWartosci* NowaTabela(QWidget* rodzic, int x, int y, int s, const char* podpowiedz) {
  auto* t = new TabelaWartosci(rodzic);
  // The caller chooses only the width; the height is the same for each table.
  t->setGeometry(x, y, s, 42);
  t->UstawKolorNaglowka(QColor(139, 177, 154));
  t->UstawKolorKomorek(kolor::podpowiedz, kolor::czarny);
  t->setToolTip(QString::fromUtf8(podpowiedz));
  t->setFocusPolicy(Qt::StrongFocus);
  t->setContextMenuPolicy(Qt::NoContextMenu);
  return t;
}

}  // namespace grafinka
