// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/Katalog.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

namespace grafinka {

namespace {

// Builds what the working window shows for a function kind, as plain texts, colours and flags
// computed from the kind table, the shared state and a settings record. RozpoznajFunkcje and
// UstawProponowane write to the state; the other functions only read what they are given.
// PokazWzor relies on the Wybrany flags that RozpoznajFunkcje sets, and the two Wypelnij functions
// take the proposals stored by UstawProponowane when option 1 is chosen, so those writers must run
// first.
QString Tekst(TLiczba v) { return QString::fromStdString(TekstOgolny(v)); }

}  // namespace

QString WzorWykresu(int k, const TWspWykresu& w) {
  const QString z = WzorZWspolczynnikami(k, w);
  // The kind is checked before OpisRodzaju is dereferenced, so an unknown number gives back the
  // empty text; a valid kind without a coefficient formula falls back to its general one.
  if (!z.isEmpty() || !JestRodzajem(k)) return z;
  return QString::fromUtf8(OpisRodzaju(k)->Wzor);
}

QStringList WzoryRysunku(const TStan& stan, const TStanRoboczy& r, int pierwszy) {
  const int k = stan.NrFunkcji;
  const TRodzajFunkcji* rodzaj = OpisRodzaju(k);
  if (!rodzaj) return {};
  // Trigonometric kinds count as no graphs and so get the general formula. A counter of 5 gives 3
  // in the "kilka" mode and 1 otherwise.
  int ile = rodzaj->Trygonometryczny()             ? 0
            : r.IleWykresow == IleWykresowT::kilka ? std::clamp(r.LicznikWykresow, 0, 3)
                                                   : std::min(r.LicznikWykresow, 1);
  // A shifted graph is shown alone.
  if (stan.Przesuniety == TakNie::tak) ile = std::min(ile, 1);
  // The inner max keeps the upper bound at 1 or more, since std::clamp needs low <= high even when
  // no graph is drawn.
  pierwszy = std::clamp(pierwszy, 1, std::max(ile, 1));
  if (ile == 0) return {QString::fromUtf8(rodzaj->Wzor)};
  // One remaining graph needs no colour name. With ile = 3 and pierwszy = 3 the caption is just
  // the formula of slot 3.
  if (ile == pierwszy) return {WzorWykresu(k, r.WspWykresu[static_cast<std::size_t>(ile)])};
  // Slots count from 1, so index 0 is a placeholder. Slots 2 to 3 give "niebieski: ..." and
  // "zielony: ...".
  static const char* const kolory[] = {"", "czerwony", "niebieski", "zielony"};
  QStringList w;
  for (int i = pierwszy; i <= ile; ++i)
    w << QString::fromUtf8(kolory[i]) + QStringLiteral(": ") +
             WzorWykresu(k, r.WspWykresu[static_cast<std::size_t>(i)]);
  return w;
}

const TRodzajFunkcji& RodzajFunkcji(int k) {
  const TRodzajFunkcji* r = OpisRodzaju(k);
  if (!r) throw std::out_of_range("kind number");
  return *r;
}

QString ZasobWzoru(int k) { return QStringLiteral(":/grafinka/wzor_%1.png").arg(k); }

QString NazwaFunkcji(int k) { return QString::fromUtf8(NazwaRodzaju(k)); }

int RozpoznajFunkcje(TStan& stan, const QString& tekst) {
  int znaleziony = 0;
  for (int k = 1; k <= LiczbaRodzajowFunkcji; ++k) {
    bool rowny = tekst == QString::fromUtf8(NazwaRodzaju(k));
    stan.Wybrany[k] = rowny ? TakNie::tak : TakNie::nie;
    // The loop runs on after a match so that flags of an earlier choice are cleared; with equal
    // names the lowest number wins.
    if (rowny && znaleziony == 0) znaleziony = k;
  }
  if (znaleziony != 0) stan.NrFunkcji = znaleziony;
  return znaleziony;
}

TWidokWzoru PokazWzor(const TStan& stan) {
  TWidokWzoru w;
  for (int k = 1; k <= LiczbaRodzajowFunkcji; ++k) w.Widoczny[k] = stan.Wybrany[k] == TakNie::tak;
  for (const TRodzajFunkcji& r : TabelaRodzajow)
    if (r.PolaDelty && stan.Wybrany[static_cast<std::size_t>(r.Nr)] == TakNie::tak) w.PaneleSymboli = true;
  return w;
}

void UstawProponowane(TStan& stan, int k) {
  // Cleared first, so a kind without proposals does not inherit those of the previous one.
  stan.ProponowaneA.fill(TLiczba{});
  stan.ProponowaneB.fill(TLiczba{});
  stan.ProponowaneC.fill(TLiczba{});
  stan.ProponowanaSkala.fill(TLiczba{});
  if (!RodzajAlgebraiczny(k)) return;
  const TPropozycje& p = PropozycjeRodzaju(k);
  stan.ProponowaneA = p.A;
  stan.ProponowaneB = p.B;
  stan.ProponowaneC = p.C;
  stan.ProponowanaSkala = p.Skala;
}

TOpisSkali WypelnijSkale(int k, int opcja, const TUstawienia& rekord, const TStan& stan) {
  TOpisSkali o;
  if (RodzajTrygonometryczny(k)) {
    o.Teksty.fill(WypelniaczX5);
    o.Kolor = KolorNieuzywany;
    o.Opcja = -1;
    return o;
  }
  o.Kolor = KolorUzywany;
  o.Opcja = opcja;
  // Any other option, such as -1, leaves the four texts empty.
  if (opcja == 0) {
    o.Teksty = {Tekst(rekord.Xmin), Tekst(rekord.Xmax), Tekst(rekord.Ymin), Tekst(rekord.Ymax)};
  } else if (opcja == 1) {
    for (int i = 0; i < 4; ++i) o.Teksty[i] = Tekst(stan.ProponowanaSkala[i]);
  }
  return o;
}

TOpisWspolczynnikow WypelnijWspolczynniki(int k, int opcja, const TUstawienia& rekord, const TStan& stan) {
  TOpisWspolczynnikow o;
  const TRodzajFunkcji* r = OpisRodzaju(k);
  o.Opcja = RodzajTrygonometryczny(k) ? -1 : opcja;
  // An unknown kind uses none of the three tables, so all of them get the filler.
  const std::array<bool, 3> uzywa =
      r ? std::array<bool, 3>{r->UzywaA, r->UzywaB, r->UzywaC} : std::array<bool, 3>{false, false, false};
  const std::array<const std::array<TLiczba, 10>*, 3> moje = {&rekord.WartA, &rekord.WartB, &rekord.WartC};
  const std::array<const std::array<TLiczba, 10>*, 3> proponowane = {&stan.ProponowaneA, &stan.ProponowaneB,
                                                                     &stan.ProponowaneC};
  const std::array<const char*, 3> naglowki = {"   a", "   b", "   c"};
  for (int t = 0; t < 3; ++t) {
    TOpisTabeli& tab = o.Tabele[t];
    tab.Uzywana = uzywa[t];
    if (!uzywa[t]) {
      tab.Kolor = KolorNieuzywany;
      tab.Komorki.fill(WypelniaczX4);
      continue;
    }
    tab.Kolor = KolorUzywany;
    tab.Komorki[0] = QString::fromLatin1(naglowki[t]);
    for (int i = 0; i < 10; ++i) {
      // The test is on o.Opcja, which is -1 for trigonometric kinds, so a table they use stays
      // blank below its header. Value i goes to cell i + 1: value 9 lands in cell 10.
      if (o.Opcja == 0)
        tab.Komorki[i + 1] = Tekst((*moje[t])[i]);
      else if (o.Opcja == 1)
        tab.Komorki[i + 1] = Tekst((*proponowane[t])[i]);
      else
        tab.Komorki[i + 1] = QString();
    }
  }
  return o;
}

TOpisPolWynikow UstawPolaWynikow(int k) {
  TOpisPolWynikow o;
  const TRodzajFunkcji* r = OpisRodzaju(k);
  // PolaDelty is tested first and wins over the trigonometric case. An empty QString clears a
  // field, whereas nullopt would keep its text.
  if (r && r->PolaDelty) {
    o.Edit1 = o.Edit2 = o.Edit3 = o.DlaZeraE = o.Zerowe1E = o.Zerowe2E = QString();
  } else if (RodzajTrygonometryczny(k)) {
    o.Edit1 = o.Edit2 = o.Edit3 = o.DlaZeraE = o.Zerowe1E = o.Zerowe2E = WypelniaczX7;
  } else {
    o.Edit1 = o.Edit2 = o.Edit3 = WypelniaczX7;
    o.DlaZeraE = o.Zerowe1E = o.Zerowe2E = QString();
  }
  return o;
}

TOpisPolWynikow OznaczPolaWynikow(int k) {
  TOpisPolWynikow o;
  const TRodzajFunkcji* r = OpisRodzaju(k);
  if (!r) return o;
  if (r->OznaczaPolaDelty) o.Edit1 = o.Edit2 = o.Edit3 = WypelniaczX7;
  if (r->ZeraBezWartosci) o.Zerowe1E = o.Zerowe2E = o.DlaZeraE = WypelniaczX7;
  // Must come after the ZeraBezWartosci step, because for trigonometric kinds it replaces the
  // filler with empty text.
  if (r->Trygonometryczny()) o.Zerowe1E = o.Zerowe2E = o.DlaZeraE = QString();
  return o;
}

}  // namespace grafinka
