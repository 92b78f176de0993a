// SPDX-License-Identifier: GPL-3.0-or-later
// Angles in degrees: the presentation's x axis labels and zeros, the calculator.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRect>
#include <map>

#include "Zasoby.h"
#include "plot/Kalkulator.h"
#include "plot/Prezentacja.h"

namespace grafinka {
namespace {

// Builds one fixed geometry in radians or in degrees, so that the tests can set the two side by
// side. Switching the unit may change the five label pictures of the x axis and the texts of the
// results, but not the rest of the layout or the course of the frames. The label pictures are also
// measured from their files to see that they fit. The calculator and the readout of a stopped
// frame are held against tables of expected texts.
TUkladPrezentacji Uklad(int k, bool stopnie) {
  return ObliczUkladPrezentacji(k, 40, 730, 180, 555, 19, 120, stopnie);
}

TEST(StopnieUklad, OpisyOsiXWStopniachReszteZostawia) {
  for (int k = 5; k <= 8; ++k) {
    SCOPED_TRACE(k);
    const TUkladPrezentacji r = Uklad(k, false), s = Uklad(k, true);
    ASSERT_EQ(r.Obrazki.size(), s.Obrazki.size());
    // The last label follows the same rule as the others: xr + 3 = x0 + 4q + 2 + 3 = x0 + 4q + 5.
    const int x0 = r.x0, y0 = r.y0, q = r.q;
    // Right of the grid lines at 0, 90, 180, 270 and 360 degrees (the last one
    // is xr = x0 + 4q + 2), 9 pixels under the axis.
    const std::map<std::string, TPunktPx> oczekiwane = {{"St0.bmp", {x0 + 5, y0 + 9}},
                                                        {"St90.bmp", {x0 + q + 5, y0 + 9}},
                                                        {"St180.bmp", {x0 + 2 * q + 5, y0 + 9}},
                                                        {"St270.bmp", {x0 + 3 * q + 5, y0 + 9}},
                                                        {"St360.bmp", {r.xr + 3, y0 + 9}}};
    for (std::size_t i = 0; i < r.Obrazki.size(); ++i) {
      // The tests rely on this order: the five axis labels come first in Obrazki and the other
      // pictures after them.
      if (i < 5) {
        // A file name outside the map makes at() throw, which fails the test too.
        EXPECT_EQ(oczekiwane.at(s.Obrazki[i].Plik), s.Obrazki[i].Miejsce) << s.Obrazki[i].Plik;
      } else {
        EXPECT_STREQ(s.Obrazki[i].Plik, r.Obrazki[i].Plik);
        EXPECT_EQ(s.Obrazki[i].Miejsce, r.Obrazki[i].Miejsce);
      }
    }
  }
  const TUkladPrezentacji sinus = Uklad(5, true);
  // Absolute numbers for one case, which the relative offsets above would not hold: they fix xr at
  // 711 and y0 at 248.
  EXPECT_EQ(sinus.Obrazki[4].Miejsce, (TPunktPx{714, 257}));
}

// Drawn at its place, no degree picture covers another picture, the x
// arrowhead or the frame, at any of the three pixel ratios.
TEST(StopnieUklad, ObrazkiMieszczaSieINieZakrywajaInnych) {
  for (const char* wariant : {"", "@2x", "@3x"}) {
    // The digit after the @ is the pixel ratio; the empty variant counts as 1.
    const int skala = *wariant ? wariant[1] - '0' : 1;
    for (int k = 5; k <= 8; ++k) {
      SCOPED_TRACE(std::string(wariant) + " " + std::to_string(k));
      const TUkladPrezentacji u = Uklad(k, true);
      std::vector<std::pair<std::string, QRect>> prostokaty;
      for (const TMiejsceObrazka& m : u.Obrazki) {
        QString plik = QString::fromLatin1(m.Plik);
        plik.insert(plik.size() - 4, QString::fromLatin1(wariant));
        const QImage o(QDir(KatalogEtykiet()).filePath(plik));
        ASSERT_FALSE(o.isNull()) << plik.toStdString();
        // The height must divide evenly, or the division below would cut off part of a pixel and
        // make the rectangle too low.
        EXPECT_EQ(o.height() % skala, 0);
        prostokaty.push_back(
            {m.Plik, QRect(m.Miejsce.x, m.Miejsce.y, o.width() / skala, o.height() / skala)});
      }
      for (std::size_t i = 0; i < 5; ++i) {
        const auto& [nazwa, p] = prostokaty[i];
        // The area is 761 by 436 pixels with a margin of 4 on each side.
        EXPECT_TRUE(QRect(4, 4, 761 - 8, 436 - 8).contains(p)) << nazwa;
        // The labels are checked against each other as well as against the remaining pictures.
        for (std::size_t j = 0; j < prostokaty.size(); ++j)
          if (j != i) {
            EXPECT_FALSE(p.intersects(prostokaty[j].second)) << nazwa << " / " << prostokaty[j].first;
          }
      }
    }
  }
}

TEST(StopnieWyniki, ZeraWStopniach) {
  const struct {
    int k;
    QString z1, z2;
  } przypadki[] = {{5, "180", "360"}, {6, "90", "270"}, {7, "180", "360"}, {8, "90", "270"}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.k);
    TPrzebiegPrezentacji p(Uklad(c.k, true));
    // The run goes through all frames in order before Zakoncz is asked for the results.
    for (int i = 1; i <= LiczbaKlatek; ++i) p.Klatka(i);
    const TWynikiPrezentacji w = p.Zakoncz();
    // For sine and tangent the two fields hold 180 and 360; the zero at 0 shows only in DlaZeraE.
    EXPECT_EQ(w.Zerowe1E, c.z1);
    EXPECT_EQ(w.Zerowe2E, c.z2);
    EXPECT_EQ(w.DlaZeraE, c.k == 5 || c.k == 7 ? "0" : c.k == 6 ? "1" : "nie ma");
  }
}

// The frames themselves are those of radians but for the five pictures.
TEST(StopnieWyniki, KlatkiTeSamePozaOpisami) {
  for (int k = 5; k <= 8; ++k) {
    TPrzebiegPrezentacji r(Uklad(k, false)), s(Uklad(k, true));
    for (int i = 1; i <= LiczbaKlatek; ++i) {
      const TKlatka a = r.Klatka(i), b = s.Klatka(i);
      ASSERT_EQ(a.Elementy.size(), b.Elementy.size());
      int rozne = 0;
      for (std::size_t e = 0; e < a.Elementy.size(); ++e)
        if (const auto* oa = std::get_if<TObrazekKlatki>(&a.Elementy[e])) {
          // Elements are paired by index, so both runs must add them in the same order; std::get
          // throws if the partner is not a picture.
          const auto& ob = std::get<TObrazekKlatki>(b.Elementy[e]);
          // Plik is compared as a std::string, because comparing the bare pointers would compare
          // addresses instead of names.
          rozne += std::string(oa->Obrazek.Plik) != ob.Obrazek.Plik;
        }
      EXPECT_EQ(rozne, 5) << k << " " << i;
      EXPECT_EQ(a.G, b.G);
      EXPECT_EQ(a.NarysowaneSlady, b.NarysowaneSlady);
    }
  }
}

// The calculator in degrees against a table: the values a pupil learns.
TEST(StopnieKalkulator, TablicaWartosci) {
  // Angles beyond a turn and negative ones are included: 390° gives the sine of 30°. Only an exact
  // pole is "brak"; at 89,9999° the tangent still has a value, 1/tan(0.0001°), about 572957.8.
  const struct {
    int k;
    const char* x;
    const char* y;
  } tablica[] = {
      {5, "30", "0,5"},  {5, "45", "0,7071"}, {5, "60", "0,866"},
      {5, "90", "1"},    {5, "180", "0"},     {5, "270", "-1"},
      {5, "360", "0"},   {5, "150", "0,5"},   {5, "-30", "-0,5"},
      {5, "390", "0,5"}, {5, "0", "0"},       {5, "30,5", "0,5075"},
      {6, "60", "0,5"},  {6, "90", "0"},      {6, "180", "-1"},
      {6, "0", "1"},     {6, "45", "0,7071"}, {7, "45", "1"},
      {7, "90", "brak"}, {7, "270", "brak"},  {7, "-90", "brak"},
      {7, "180", "0"},   {7, "60", "1,7321"}, {7, "135", "-1"},
      {8, "0", "brak"},  {8, "180", "brak"},  {8, "90", "0"},
      {8, "45", "1"},    {8, "30", "1,7321"}, {7, "89,9999", "572957,7951"},
  };
  for (const auto& c : tablica) {
    SCOPED_TRACE(std::to_string(c.k) + " " + c.x);
    const TWynikKalkulatora w = ObliczY(c.k, c.x, BrakWartosci, BrakWartosci, BrakWartosci, true);
    EXPECT_TRUE(w.ZmienY);
    // "brak" is an ordinary result: it is written to y and raises no message.
    EXPECT_TRUE(w.Komunikaty.empty());
    EXPECT_EQ(w.TekstY, c.y);
  }
}

TEST(StopnieKalkulator, RadianyBezZmianIAlgebraiczneNieCzytajaStopni) {
  // The same "30" read as radians: sin 30 is about -0.988, against 0,5 in the table above.
  EXPECT_EQ(ObliczY(5, "30", {}, {}, {}, false).TekstY, "-0,988");
  EXPECT_EQ(ObliczY(5, "1,5708", {}, {}, {}).TekstY, "1");
  const TLiczba dwa = TLiczba::z(2), zero{};
  // Kind 1 ignores the degree flag: 2·30 + 0 = 60.
  EXPECT_EQ(ObliczY(1, "30", dwa, zero, zero, true).TekstY, "60");
}

// The readout of a stopped frame: exact angles at every fifth frame (values
// of the exact angle), else the frame's own angle to four decimals.
TEST(OdczytKlatki, Tabela) {
  // Frame i stands for i/100 of a turn, so frame 5 is π/10 = 18°. At frame 1 the degrees come from
  // the four-decimal angle, 0.0628·180/π = 3.5982, and not from the exact 3.6. Exact angles at
  // every fifth frame are what lets frames 25 and 75 say that the tangent does not exist.
  const struct {
    int k, i;
    const char* tekst;
  } tablica[] = {
      {5, 5, "α = π/10 = 18°, sin α = 0,309"},       {5, 50, "α = π = 180°, sin α = 0"},
      {6, 50, "α = π = 180°, cos α = -1"},           {6, 1, "α = 0,0628 = 3,5982°, cos α = 0,998"},
      {7, 25, "α = π/2 = 90°, tg α nie istnieje"},   {7, 75, "α = 3π/2 = 270°, tg α nie istnieje"},
      {7, 100, "α = 2π = 360°, tg α = 0"},           {8, 10, "α = π/5 = 36°, ctg α = 1,3764"},
      {8, 100, "α = 2π = 360°, ctg α nie istnieje"}, {8, 25, "α = π/2 = 90°, ctg α = 0"},
  };
  for (const auto& c : tablica)
    EXPECT_EQ(TekstOdczytu(c.k, c.i), QString::fromUtf8(c.tekst)) << c.k << " " << c.i;
  // A kind without an angle has no readout, and its text is empty.
  EXPECT_TRUE(TekstOdczytu(1, 5).isEmpty());
}

}  // namespace
}  // namespace grafinka
