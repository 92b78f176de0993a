// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/Katalog.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

namespace grafinka {

namespace {

using G = TGrupaRodzaju;

// Index 0 is a placeholder so that kind k sits at index k.
const std::array<TRodzajFunkcji, 12> Rodzaje = {{
    {0, "", "", "", "", false, false, false, G::algebraiczna},
    {1, "Funkcja liniowa", "Liniowa", "LiniowaIm", "y = ax + b", true, true, false, G::algebraiczna},
    {2, "Fun. kwadratowa", "Parabola", "ParabolaIm", "y = ax² + bx + c", true, true, true, G::algebraiczna},
    {3, "Hiperbola", "Hiperbola", "HiperbolaIm", "xy = a", true, false, false, G::algebraiczna},
    {4, "Okrąg", "Elipsa", "ElipsaIm", "(x − a)² + (y − b)² = c²", true, true, true, G::algebraiczna},
    {5, "Sinusoida", "Sinusoida", "SinusoidaIm", "y = sin x", false, false, false, G::trygonometryczna},
    {6, "Cosinusoida", "Cosinusoida", "CosinusoidaIm", "y = cos x", false, false, false, G::trygonometryczna},
    {7, "Funkcja tangens", "Tangens", "TangensIm", "y = tg x", false, false, false, G::trygonometryczna},
    {8, "Fun. cotangens", "Cotangens", "CotangensIm", "y = ctg x", false, false, false, G::trygonometryczna},
    {9, "Fun. potęgowa", "Potegowa", "PotegowaIm", "y = xᵃ", true, false, false, G::algebraiczna},
    {10, "Fun. wykładnicza", "Wykladnicza", "WykladniczaIm", "y = aˣ", true, false, false, G::algebraiczna},
    {11, "Fun. logarytmiczna", "Logarytmiczna", "LogarytmicznaIm", "y = logₐ x", true, false, false,
     G::algebraiczna},
}};

bool Trygonometryczny(int k) { return RodzajTrygonometryczny(k); }

QString Tekst(TLiczba v) { return QString::fromStdString(TekstOgolny(v)); }

}  // namespace

QString WzorWykresu(int k, const TWspWykresu& w) {
  const QString z = WzorZWspolczynnikami(k, w);
  if (!z.isEmpty() || k < 1 || k > LiczbaRodzajowFunkcji) return z;
  return QString::fromUtf8(Rodzaje[static_cast<std::size_t>(k)].Wzor);
}

QStringList WzoryRysunku(const TStan& stan, const TStanRoboczy& r, int pierwszy) {
  const int k = stan.NrFunkcji;
  if (k < 1 || k > LiczbaRodzajowFunkcji) return {};
  int ile = Trygonometryczny(k)                    ? 0
            : r.IleWykresow == IleWykresowT::kilka ? std::clamp(r.LicznikWykresow, 0, 3)
                                                   : std::min(r.LicznikWykresow, 1);
  // A shifted graph is shown alone.
  if (stan.Przesuniety == TakNie::tak) ile = std::min(ile, 1);
  pierwszy = std::clamp(pierwszy, 1, std::max(ile, 1));
  if (ile == 0) return {QString::fromUtf8(Rodzaje[static_cast<std::size_t>(k)].Wzor)};
  if (ile == pierwszy) return {WzorWykresu(k, r.WspWykresu[static_cast<std::size_t>(ile)])};
  static const char* const kolory[] = {"", "czerwony", "niebieski", "zielony"};
  QStringList w;
  for (int i = pierwszy; i <= ile; ++i)
    w << QString::fromUtf8(kolory[i]) + QStringLiteral(": ") +
             WzorWykresu(k, r.WspWykresu[static_cast<std::size_t>(i)]);
  return w;
}

const TRodzajFunkcji& RodzajFunkcji(int k) {
  if (k < 1 || k > LiczbaRodzajowFunkcji) throw std::out_of_range("kind number");
  return Rodzaje[k];
}

QString ZasobWzoru(int k) { return QStringLiteral(":/grafinka/wzor_%1.png").arg(k); }

QString NazwaFunkcji(int k) {
  if (k < 1 || k > LiczbaRodzajowFunkcji) return QString();
  return QString::fromUtf8(Rodzaje[k].Nazwa);
}

int RozpoznajFunkcje(TStan& stan, const QString& tekst) {
  int znaleziony = 0;
  for (int k = 1; k <= LiczbaRodzajowFunkcji; ++k) {
    bool rowny = tekst == QString::fromUtf8(Rodzaje[k].Nazwa);
    stan.Wybrany[k] = rowny ? TakNie::tak : TakNie::nie;
    if (rowny && znaleziony == 0) znaleziony = k;
  }
  if (znaleziony != 0) stan.NrFunkcji = znaleziony;
  return znaleziony;
}

TWidokWzoru PokazWzor(const TStan& stan) {
  TWidokWzoru w;
  for (int k = 1; k <= LiczbaRodzajowFunkcji; ++k) w.Widoczny[k] = stan.Wybrany[k] == TakNie::tak;
  w.PaneleSymboli = stan.Wybrany[2] == TakNie::tak;
  return w;
}

void UstawProponowane(TStan& stan, int k) {
  stan.ProponowaneA.fill(TLiczba{});
  stan.ProponowaneB.fill(TLiczba{});
  stan.ProponowaneC.fill(TLiczba{});
  stan.ProponowanaSkala.fill(TLiczba{});
  if (k < 1 || k > LiczbaRodzajowFunkcji || Trygonometryczny(k)) return;
  const TPropozycje& p = PropozycjeRodzaju(k);
  stan.ProponowaneA = p.A;
  stan.ProponowaneB = p.B;
  stan.ProponowaneC = p.C;
  stan.ProponowanaSkala = p.Skala;
}

TOpisSkali WypelnijSkale(int k, int opcja, const TUstawienia& rekord, const TStan& stan) {
  TOpisSkali o;
  if (Trygonometryczny(k)) {
    o.Teksty.fill(WypelniaczX5);
    o.Kolor = KolorNieuzywany;
    o.Opcja = -1;
    return o;
  }
  o.Kolor = KolorUzywany;
  o.Opcja = opcja;
  if (opcja == 0) {
    o.Teksty = {Tekst(rekord.Xmin), Tekst(rekord.Xmax), Tekst(rekord.Ymin), Tekst(rekord.Ymax)};
  } else if (opcja == 1) {
    for (int i = 0; i < 4; ++i) o.Teksty[i] = Tekst(stan.ProponowanaSkala[i]);
  }
  return o;
}

TOpisWspolczynnikow WypelnijWspolczynniki(int k, int opcja, const TUstawienia& rekord, const TStan& stan) {
  TOpisWspolczynnikow o;
  const bool tryg = k < 1 || k > LiczbaRodzajowFunkcji || Trygonometryczny(k);
  o.Opcja = Trygonometryczny(k) ? -1 : opcja;
  const std::array<bool, 3> uzywa =
      tryg ? std::array<bool, 3>{false, false, false}
           : std::array<bool, 3>{Rodzaje[k].UzywaA, Rodzaje[k].UzywaB, Rodzaje[k].UzywaC};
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
  if (k == 2) {
    o.Edit1 = o.Edit2 = o.Edit3 = o.DlaZeraE = o.Zerowe1E = o.Zerowe2E = QString();
  } else if (Trygonometryczny(k)) {
    o.Edit1 = o.Edit2 = o.Edit3 = o.DlaZeraE = o.Zerowe1E = o.Zerowe2E = WypelniaczX7;
  } else {
    o.Edit1 = o.Edit2 = o.Edit3 = WypelniaczX7;
    o.DlaZeraE = o.Zerowe1E = o.Zerowe2E = QString();
  }
  return o;
}

TOpisPolWynikow OznaczPolaWynikow(int k) {
  TOpisPolWynikow o;
  if (k >= 1 && k <= LiczbaRodzajowFunkcji && k != 2 && k != 10) o.Edit1 = o.Edit2 = o.Edit3 = WypelniaczX7;
  if (k == 3 || k == 4) o.Zerowe1E = o.Zerowe2E = o.DlaZeraE = WypelniaczX7;
  if (Trygonometryczny(k)) o.Zerowe1E = o.Zerowe2E = o.DlaZeraE = QString();
  return o;
}

}  // namespace grafinka
