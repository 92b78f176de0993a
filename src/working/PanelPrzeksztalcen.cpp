// SPDX-License-Identifier: GPL-3.0-or-later
// Hidden until the drawing area's menu opens it, so the window looks as
// before while it is closed.
#include "working/PanelPrzeksztalcen.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include "formularz/AplikacjaOkien.h"
#include "formularz/Panel.h"
#include "plot/PrezentacjaTryg.h"
#include "stan/Stan.h"
#include "ui/GranicaBledow.h"
#include "ui/Kolory.h"
#include "ui/Komunikat.h"
#include "ui/ObszarRysunku.h"
#include "ui/PoleEdycji.h"
#include "working/StrazZajetosci.h"
#include "working/URobocza.h"

namespace grafinka {

namespace {

// Builds and runs the panel that draws y = a·f(b·x + c) + d. Zbuduj creates the controls once, and
// opening the panel fills the selectors. The draw handler then turns their texts into four
// numbers, animates the passage and keeps the transformation only if the animation finished. That
// kept value feeds both the features label and Narysowane, so it has to be dropped through
// Zapomnij, which clears the two together. c is held in radians throughout; degrees exist only in
// the texts.
const char* const NazwyWspolczynnikow[] = {"a", "b", "c", "d"};

// The proposals: a ∈ {−2, −1, ½, 2, 3}, b ∈ {½, 2, 3}, c ∈ {±π/4, ±π/2},
// d ∈ {±1, ±2}, after the value that leaves f as it is.
QStringList Propozycje(int i, bool stopnie) {
  // The first entry of each list is the neutral value, and a selector filled for the first time
  // shows it: 1, 1, 0, 0 gives y = f(x). The two lists for c run in the same order, so -45 stands
  // where -π/4 does.
  switch (i) {
    case 0:
      return {"1", "-2", "-1", "0,5", "2", "3"};
    case 1:
      return {"1", "0,5", "2", "3"};
    case 2:
      if (stopnie) return {"0", "-45", "45", "-90", "90"};
      return {"0", "-π/4", "π/4", "-π/2", "π/2"};
    default:
      return {"0", "-2", "-1", "1", "2"};
  }
}

}  // namespace

// Only stores the references. The window constructs this object before its own controls exist, so
// the control pointers stay null until Zbuduj runs, and the other methods may be called only after
// that.
TPanelPrzeksztalcen::TPanelPrzeksztalcen(TFRobocza& okno, TAplikacjaOkien& app) : okno_(okno), app_(app) {}

void TPanelPrzeksztalcen::Zbuduj() {
  const bool pelna = app_.Edycja() == TEdycja::pelna;
  // The panel is a child of the window, not of this object, so Qt destroys it and its controls
  // together with the window.
  PPrzeksztalcenia = new TPanel(&okno_, kolor::szary, 3);
  PPrzeksztalcenia->setObjectName(QStringLiteral("PPrzeksztalcenia"));
  PPrzeksztalcenia->setGeometry(pelna ? QRect(786, 120, 234, 200) : QRect(497, 4, 311, 112));
  auto* siatka = new QGridLayout(PPrzeksztalcenia);
  siatka->setContentsMargins(6, 4, 6, 4);
  siatka->setHorizontalSpacing(3);
  siatka->setVerticalSpacing(2);
  QFont maly = okno_.font();
  maly.setPointSize(8);
  PPrzeksztalcenia->setFont(maly);
  // Black on white fields, as the other edit fields of the toolbar that take typing.
  QPalette pola = PPrzeksztalcenia->palette();
  pola.setColor(QPalette::Base, QColor(kolor::bialy));
  pola.setColor(QPalette::Text, QColor(kolor::czarny));
  pola.setColor(QPalette::Button, QColor(kolor::srebrny));
  pola.setColor(QPalette::ButtonText, QColor(kolor::czarny));
  PPrzeksztalcenia->setPalette(pola);
  // The labels lie directly on the grey panel, so they need white text, while the selectors keep
  // black on white.
  QPalette bialy = pola;
  bialy.setColor(QPalette::WindowText, QColor(kolor::bialy));
  QFont gruby = maly;
  gruby.setBold(true);
  gruby.setPointSize(9);
  for (int i = 0; i < 4; ++i) {
    auto* e = new QLabel(QString::fromLatin1(NazwyWspolczynnikow[i]), PPrzeksztalcenia);
    e->setPalette(bialy);
    e->setFont(gruby);
    auto* w = new QComboBox(PPrzeksztalcenia);
    w->setObjectName(QStringLiteral("Wsp") + QString::fromLatin1(NazwyWspolczynnikow[i]).toUpper());
    w->setEditable(true);
    // The default completer would finish a typed text from the list: "0" in the field for b would
    // turn into "0,5" while the user is still typing.
    w->setCompleter(nullptr);
    // Without this, Enter would add the typed text to the list of proposals.
    w->setInsertPolicy(QComboBox::NoInsert);
    w->setMinimumWidth(40);
    w->setPalette(pola);
    w->setAccessibleName((i == 2 ? QStringLiteral("Przesunięcie ") : QStringLiteral("Współczynnik ")) +
                         QString::fromLatin1(NazwyWspolczynnikow[i]));
    WspPrzeksztalcenia[static_cast<std::size_t>(i)] = w;
    // Each coefficient takes two columns, label and selector. For d (i = 3) the full edition gives
    // row 1, column 2, in a 2 × 2 block; otherwise it is row 0, column 6, of a single line.
    const int wiersz = pelna ? i / 2 : 0, kolumna = pelna ? (i % 2) * 2 : i * 2;
    siatka->addWidget(e, wiersz, kolumna);
    siatka->addWidget(w, wiersz, kolumna + 1);
  }
  // The buttons go in the first row below the selectors and halve its width: columns 0–1 and 2–3
  // in the full edition, 0–3 and 4–7 otherwise.
  const int dalej = pelna ? 2 : 1;
  RysujPrzeksztalcenie = new QPushButton(QStringLiteral("Rysuj"), PPrzeksztalcenia);
  ZamknijPrzeksztalcenia = new QPushButton(QStringLiteral("Zamknij"), PPrzeksztalcenia);
  for (QPushButton* b : {RysujPrzeksztalcenie, ZamknijPrzeksztalcenia}) b->setAutoDefault(false);
  siatka->addWidget(RysujPrzeksztalcenie, dalej, 0, 1, pelna ? 2 : 4);
  siatka->addWidget(ZamknijPrzeksztalcenia, dalej, pelna ? 2 : 4, 1, pelna ? 2 : 4);
  CechyPrzeksztalcenia = new QLabel(PPrzeksztalcenia);
  CechyPrzeksztalcenia->setObjectName(QStringLiteral("CechyPrzeksztalcenia"));
  RysujPrzeksztalcenie->setAccessibleName(QStringLiteral("Rysuj przekształcenie"));
  ZamknijPrzeksztalcenia->setAccessibleName(QStringLiteral("Zamknij przekształcenia"));
  CechyPrzeksztalcenia->setPalette(bialy);
  CechyPrzeksztalcenia->setWordWrap(true);
  CechyPrzeksztalcenia->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  siatka->addWidget(CechyPrzeksztalcenia, dalej + 1, 0, 1, 8);
  // The features row takes the spare height, so the selectors and buttons stay together at the
  // top.
  siatka->setRowStretch(dalej + 1, 1);
  PPrzeksztalcenia->hide();
  connect(RysujPrzeksztalcenie, &QPushButton::clicked, this, [this] { RysujPrzeksztalcenieClick(); });
  // Closing only hides the panel: the typed texts and the drawn transformation stay, so Narysowane
  // still returns it.
  connect(ZamknijPrzeksztalcenia, &QPushButton::clicked, this, [this] { PPrzeksztalcenia->hide(); });
}

void TPanelPrzeksztalcen::Zapomnij() {
  przeksztalcenie_.reset();
  CechyPrzeksztalcenia->clear();
}

// The state must already hold the new unit, since both calls read it from there; only the old one
// comes as an argument.
void TPanelPrzeksztalcen::ZmienionaJednostka(bool poprzednieStopnie) {
  if (PPrzeksztalcenia->isVisible()) UstawPropozycje(poprzednieStopnie);
  PiszCechy();
}

void TPanelPrzeksztalcen::UstawPropozycje(std::optional<bool> poprzednieStopnie) {
  const TStan& stan = app_.Stan();
  QComboBox* pc = WspPrzeksztalcenia[2];
  // c typed in the other unit is written again in this one (π/4 becomes 45).
  std::optional<long double> c;
  // c has to be read before the loop below clears its selector. An empty list means the panel was
  // never opened, so there is nothing to convert.
  if (poprzednieStopnie && pc->count()) c = CzytajPrzesuniecie(pc->currentText(), *poprzednieStopnie);
  for (int i = 0; i < 4; ++i) {
    QComboBox* w = WspPrzeksztalcenia[static_cast<std::size_t>(i)];
    // clear() also empties the edit line, so the typed text is saved first and put back after the
    // new list. With no text saved, the first proposal stays chosen.
    const QString tekst = w->count() ? w->currentText() : QString();
    w->clear();
    w->addItems(Propozycje(i, stan.KatyWStopniach));
    if (!tekst.isEmpty()) w->setCurrentText(tekst);
  }
  // Comes after the loop, which has just put the text in the old unit back. If c could not be
  // read, that text stays as typed.
  if (c) pc->setCurrentText(TekstPrzesuniecia(*c, stan.KatyWStopniach));
}

// Gives c in radians whichever unit it was typed in: "45" in degrees becomes 45 · π / 180 = π/4,
// about 0.785. Returns nullopt for a text that does not parse.
std::optional<long double> TPanelPrzeksztalcen::CzytajPrzesuniecie(const QString& tekst, bool stopnie) const {
  if (!stopnie) return CzytajWspolczynnikPrzeksztalcenia(tekst);
  const auto st = CzytajLiczbe(tekst.trimmed().toStdString());
  if (!st) return std::nullopt;
  return st->wartosc() * Pi / 180;
}

void TPanelPrzeksztalcen::PrzeksztalceniaClick() {
  Chron([&] {
    // Called without an old unit, so texts typed earlier survive reopening. This is also what
    // fills the selectors the first time, as Zbuduj leaves them empty.
    UstawPropozycje();
    PPrzeksztalcenia->show();
    PPrzeksztalcenia->raise();
    WspPrzeksztalcenia[0]->setFocus(Qt::OtherFocusReason);
  });
}

// GCC 12 at -O2 takes the value of an engaged std::optional<long double> for
// one that may be unset (a false -Wmaybe-uninitialized on `*v` below).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Reads a, b, c, d in that order and stops at the first bad one, so the user gets one message at a
// time. The message has been shown by the time nullopt is returned, and the caller just leaves.
std::optional<TPrzeksztalcenie> TPanelPrzeksztalcen::CzytajPrzeksztalcenie() {
  const bool stopnie = app_.Stan().KatyWStopniach;
  std::array<long double, 4> w{};
  for (int i = 0; i < 4; ++i) {
    const QString tekst = WspPrzeksztalcenia[static_cast<std::size_t>(i)]->currentText();
    std::optional<long double> v;
    if (i == 2) {
      v = CzytajPrzesuniecie(tekst, stopnie);
    } else {
      v = CzytajWspolczynnikPrzeksztalcenia(tekst);
      // The parser is shared with c, where multiples of π are wanted. For a, b and d such a text
      // is refused even though it parsed.
      if (v && tekst.contains(QStringLiteral("π"))) v.reset();
    }
    const QString nazwa = QString::fromLatin1(NazwyWspolczynnikow[i]);
    if (!v) {
      PokazKomunikat(i == 2 ? (stopnie
                                   ? QStringLiteral("Wpisz przesunięcie „c” w stopniach, np. 45 lub -90.")
                                   : QStringLiteral("Wpisz przesunięcie „c” jako liczbę lub wielokrotność π, "
                                                    "np. π/4, -π/2 lub 0,5."))
                            : QStringLiteral("Wpisz współczynnik „") + nazwa +
                                  QStringLiteral("” jako liczbę, np. 2 lub 0,5."));
      return std::nullopt;
    }
    // With b = 0 the argument b·x + c would be the constant c, leaving no graph of f to transform.
    // a = 0 is let through.
    if (i == 1 && *v == 0) {
      PokazKomunikat(QStringLiteral("Współczynnik „b” nie może być równy 0."));
      return std::nullopt;
    }
    w[static_cast<std::size_t>(i)] = *v;
  }
  return TPrzeksztalcenie{w[0], w[1], w[2], w[3]};
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void TPanelPrzeksztalcen::RysujPrzeksztalcenieClick() {
  Chron([&] {
    TStan& stan = app_.Stan();
    // Lives to the end of the lambda, so the busy flag stays taken during the animation and the
    // recalculation of y, and each early return gives it back.
    TStrazZajetosci z(stan);
    if (!z.Wzial() || !RodzajTrygonometryczny(stan.NrFunkcji)) return;
    // Read before Zapomnij, so a wrong entry leaves the earlier transformation and its features in
    // place.
    const std::optional<TPrzeksztalcenie> p = CzytajPrzeksztalcenie();
    if (!p) return;
    app_.StanRoboczy().PrzerwijRysowanie = false;
    // Forgotten before the first frame: if the animation is cut short, no transformation counts as
    // drawn.
    Zapomnij();
    TPolaWynikow& pola = okno_.Wyniki();
    auto piszWyniki = [&pola](const TWynikiPrezentacji& w) { pola.Wpisz(w); };
    // The visibility check holds the window through a QPointer, so it answers false both when the
    // window is hidden and when it has been destroyed.
    const WynikPrezentacji wynik =
        AnimujPrzeksztalcenie(stan, app_.StanRoboczy(),
                              {okno_.Obszar(),
                               piszWyniki,
                               [okno = QPointer<QWidget>(&okno_)] { return okno && okno->isVisible(); },
                               {}},
                              *p);
    if (wynik != WynikPrezentacji::zakonczona) return;
    // Must be set before PiszCechy and ObliczY, as the features and the calculator work from the
    // stored transformation.
    przeksztalcenie_ = *p;
    okno_.OpiszRysunek(okno_.WzorRodzaju(QString::fromUtf8("Wykres funkcji %1 i jej przekształcenia")));
    PiszCechy();
    // A y computed earlier belonged to the previous graph, so it is computed again; with no x
    // entered there is nothing to compute.
    if (!okno_.WartXE->text().isEmpty()) okno_.ObliczY(stan.NrFunkcji);
  });
}

void TPanelPrzeksztalcen::PiszCechy() {
  if (!przeksztalcenie_) {
    CechyPrzeksztalcenia->clear();
    return;
  }
  const TStan& stan = app_.Stan();
  // The namespace is spelled out because the label member of the same name hides the free function
  // here.
  const TCechyPrzeksztalcenia c =
      grafinka::CechyPrzeksztalcenia(stan.NrFunkcji, *przeksztalcenie_, stan.KatyWStopniach);
  CechyPrzeksztalcenia->setText(QStringLiteral("Okres: ") + c.Okres + QStringLiteral("   Amplituda: ") +
                                c.Amplituda + QStringLiteral("\nZbiór wartości: ") + c.ZbiorWartosci +
                                QStringLiteral("\nMiejsca zerowe: ") + c.MiejscaZerowe);
}

}  // namespace grafinka
