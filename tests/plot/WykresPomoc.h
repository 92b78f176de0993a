// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the graph tests: a fresh folder with the label bitmaps, the plot
// frame of the title window, a scale from four limits, a graph context whose
// copies onto the drawing area and written fields are recorded.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <map>
#include <string>

#include "assets/Zasoby.h"
#include "plot/Skala.h"
#include "plot/Wykres.h"
#include "stan/Stan.h"
#include "wspolne/Etykiety.h"
#include "wspolne/Pomoc.h"

namespace grafinka::test {

inline const QRgb Srebrny = qRgb(192, 192, 192), Czerwony = qRgb(255, 0, 0), Niebieski = qRgb(0, 0, 255),
                  Zielony = qRgb(0, 128, 0), Bordowy = qRgb(128, 0, 0), Czarny = qRgb(0, 0, 0),
                  Szary = qRgb(128, 128, 128);

// A count from a decimal literal written as text, e.g. L("-0,5").
inline TLiczba L(const char* t) { return ZamienNaLiczbe(t); }

class WykresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SkopiujEtykiety());
    stan.LewaKrawedz = 40;
    stan.PrawaKrawedz = 730;
    stan.GornaKrawedz = 180;
    stan.DolnaKrawedz = 555;
    stan.BitmapWykresu = QImage(SzerokoscBitmapy, WysokoscBitmapy, QImage::Format_RGB32);
    stan.BitmapWykresu.fill(Srebrny);
    stan.Przesuwanie = TakNie::nie;
    stan.Przesuniety = TakNie::nie;
    roboczy.IleWykresow = IleWykresowT::jeden;
    roboczy.GornaPolowa = roboczy.DolnaPolowa = TakNie::nie;
    roboczy.WierzcholekX = roboczy.WierzcholekY = roboczy.SrodekX = roboczy.SrodekY = BrakWartosci;
    obszar.Pokaz = [this](const QImage&) { ++kopie; };
  }

  // The scale of kind k for the limits; fails the test when they are refused.
  void Skala(int k, const char* xmin, const char* xmax, const char* ymin, const char* ymax,
             TPodzialka p = TPodzialka::Rozna) {
    stan.NrFunkcji = k;
    UstawSkale(skala, stan, k, xmin, xmax, ymin, ymax, p);
    ASSERT_EQ(skala.BladSkali, TakNie::nie);
    // The coordinate system under every graph a test then draws.
    TWykres w = Wykres();
    RysujUklad(stan, roboczy, skala, w.Obszar);
    kopie = 0;
  }

  void Slot(int n, TLiczba a, TLiczba b = {}, TLiczba c = {}) {
    roboczy.WspWykresu[n] = TWspWykresu{a, b, c};
  }

  TWykres Wykres() {
    return TWykres{stan, roboczy, skala, obszar,
                   [this](TPoleWyniku p, const std::string& t) { pola[p] = t; }};
  }

  void Rysuj(int tryb, int nr) {
    TWykres w = Wykres();
    wynik = RysujFunkcje(w, tryb, nr);
  }

  // The values of slot nr for the current kind, nothing drawn.
  TWartosciWykresu Oblicz(int nr) const {
    return ObliczWartosci(stan.NrFunkcji, roboczy.WspWykresu[nr], skala);
  }

  // Window pixel -> bitmap pixel (the area sits at 19, 120).
  QRgb W(int x, int y) const { return stan.BitmapWykresu.pixel(x - 19, y - 120); }
  int PxX(const char* x) const { return PikselX(skala, L(x)); }
  int PxY(const char* y) const { return PikselY(skala, L(y)); }

  // A dot of the graph: the 6 x 6 disc around (x, y) in one colour, its
  // corners left as they were.
  void SprawdzKropke(int x, int y, QRgb kolor) {
    SCOPED_TRACE("dot at " + std::to_string(x) + "," + std::to_string(y));
    for (int dy = -2; dy <= 1; ++dy)
      for (int dx = -2; dx <= 1; ++dx) EXPECT_EQ(W(x + dx, y + dy), kolor) << dx << "," << dy;
  }
  // No pixel of the colour within the dot's box.
  void SprawdzBrakKoloru(int x, int y, QRgb kolor) {
    SCOPED_TRACE("no colour at " + std::to_string(x) + "," + std::to_string(y));
    for (int dy = -3; dy <= 2; ++dy)
      for (int dx = -3; dx <= 2; ++dx) EXPECT_NE(W(x + dx, y + dy), kolor) << dx << "," << dy;
  }
  int Policz(QRgb kolor) const {
    int n = 0;
    for (int y = 0; y < WysokoscBitmapy; ++y)
      for (int x = 0; x < SzerokoscBitmapy; ++x) n += stan.BitmapWykresu.pixel(x, y) == kolor;
    return n;
  }

  KatalogTymczasowy katalog;
  TStan stan;
  TStanRoboczy roboczy;
  TSkala skala;
  TObszarRysunku obszar;
  int kopie = 0;
  std::map<TPoleWyniku, std::string> pola;
  TWartosciWykresu wynik;  // of the last Rysuj
};

}  // namespace grafinka::test
