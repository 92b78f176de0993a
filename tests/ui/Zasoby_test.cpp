// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures made by the generator: present in the resource at the sizes
// the windows lay out, and the label bitmaps shaped for the places where the
// axes meet them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>

#include "Zasoby.h"
#include "ui/Obrazki.h"
#include "wspolne/Pomoc.h"

namespace {

using grafinka::InicjujZasoby;
using grafinka::KatalogEtykiet;

const QRgb kSrebrny = qRgb(192, 192, 192);
const QRgb kPanel = qRgb(217, 204, 196);

QImage Zasob(const QString& nazwa) {
  InicjujZasoby();
  return QImage(":/grafinka/" + nazwa + ".png");
}

QImage Etykieta(const QString& plik) { return QImage(QDir(KatalogEtykiet()).filePath(plik)); }

bool Zolty(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 90; }
bool Zielony(QRgb c) { return c == qRgb(0, 128, 0); }

struct TRozmiar {
  QString nazwa;
  int w, h;
};

TEST(Zasoby, KazdyObrazJestWZasobachWRozmiarzeMiejscaWOknie) {
  // Calling the registration again must change nothing.
  InicjujZasoby();
  InicjujZasoby();
  std::vector<TRozmiar> oczekiwane = {
      {"tytul", 740, 547},           {"ikona", 64, 64},
      {"przycisk_zamknij", 106, 66}, {"przycisk_oprogramie", 106, 66},
      {"symbol_delta", 13, 18},      {"symbol_p", 13, 18},
      {"symbol_q", 13, 18},          {"haslo_obrazek", 18, 17},
      {"haslo_przycisk", 16, 16},
  };
  for (int k = 1; k <= 11; ++k) {
    oczekiwane.push_back({"przycisk_" + QString::number(k), 106, 66});
    oczekiwane.push_back({"wzor_" + QString::number(k), 140, 100});
  }
  for (const char* g :
       {"glif_zadania", "glif_test", "glif_zamknij", "glif_rysuj", "glif_zapisz", "glif_czysc", "glif_edytuj",
        "glif_editstop", "glif_wlewo", "glif_wprawo", "glif_wgore", "glif_wdol"})
    oczekiwane.push_back({g, 32, 28});

  for (const auto& o : oczekiwane) {
    const QImage obraz = Zasob(o.nazwa);
    ASSERT_FALSE(obraz.isNull()) << o.nazwa.toStdString();
    EXPECT_EQ(obraz.size(), QSize(o.w, o.h)) << o.nazwa.toStdString();
  }
  EXPECT_TRUE(Zasob("nie_ma_takiego").isNull());
}

// At every interface scale other than 1, 2 and 3 the title picture comes
// made for the screen's own pixels, exactly the pixels the start used to get
// by scaling the @2x (up to 2) or @3x picture; a ratio without its own
// variant still gets the best of those.
TEST(Zasoby, ObrazTytuluPrzyKazdejSkaliTakiJakPrzeskalowany) {
  InicjujZasoby();
  const QString tytul = QStringLiteral(":/grafinka/tytul.png");
  for (const qreal d : {1.25, 1.5, 1.75, 2.25, 2.5, 2.75, 3.25, 3.5, 3.75, 4.0}) {
    SCOPED_TRACE(d);
    const QImage obraz = grafinka::ObrazZasobu(tytul, d);
    EXPECT_EQ(obraz.devicePixelRatio(), d);
    const QSize rozmiar = grafinka::RozmiarUrzadzenia(740, 547, d);
    ASSERT_EQ(obraz.size(), rozmiar);
    const QImage zrodlo = Zasob(d <= 2 ? "tytul@2x" : "tytul@3x").convertToFormat(QImage::Format_RGB32);
    const QImage przeskalowany = zrodlo.scaled(rozmiar, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_TRUE(obraz.convertToFormat(QImage::Format_RGB32) == przeskalowany);
  }
  for (const auto& [d, krotnosc] : {std::pair{1.1, 2}, {2.0, 2}, {3.0, 3}, {4.5, 3}}) {
    SCOPED_TRACE(d);
    const QImage obraz = grafinka::ObrazZasobu(tytul, d);
    EXPECT_EQ(obraz.devicePixelRatio(), krotnosc);
    EXPECT_EQ(obraz.size(), QSize(740, 547) * krotnosc);
  }
}

TEST(Zasoby, WzoryZoltoNaZielonymWZoltejRamce) {
  for (int k = 1; k <= 11; ++k) {
    SCOPED_TRACE(k);
    const QImage w = Zasob("wzor_" + QString::number(k)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(w.size(), QSize(140, 100));
    bool ramka = true;
    for (int x = 0; x < 140; ++x) ramka = ramka && Zolty(w.pixel(x, 0)) && Zolty(w.pixel(x, 99));
    for (int y = 0; y < 100; ++y) ramka = ramka && Zolty(w.pixel(0, y)) && Zolty(w.pixel(139, y));
    EXPECT_TRUE(ramka);
    int zielone = 0, zolte = 0, inne = 0;
    for (int y = 8; y < 92; ++y)
      for (int x = 8; x < 132; ++x) {
        const QRgb c = w.pixel(x, y);
        if (Zielony(c))
          ++zielone;
        else if (Zolty(c))
          ++zolte;
        else if (qBlue(c) > 100 || qRed(c) > qGreen(c))
          ++inne;  // neither the ground, the ink nor a blend of the two
      }
    EXPECT_GT(zielone, 124 * 84 / 2) << "the ground is green";
    EXPECT_GT(zolte, 40) << "a formula is written";
    EXPECT_EQ(inne, 0);
  }
  // The quadratic's picture carries four lines, so much more ink than y = ax + b.
  auto atrament = [](const QImage& w) {
    int n = 0;
    for (int y = 8; y < 92; ++y)
      for (int x = 8; x < 132; ++x) n += !Zielony(w.pixel(x, y));
    return n;
  };
  EXPECT_GT(atrament(Zasob("wzor_2").convertToFormat(QImage::Format_RGB32)),
            2 * atrament(Zasob("wzor_1").convertToFormat(QImage::Format_RGB32)));
}

TEST(Zasoby, SymboleNaKolorzePaneluIKazdyInny) {
  QSet<QByteArray> rozne;
  for (const char* s : {"symbol_delta", "symbol_p", "symbol_q"}) {
    SCOPED_TRACE(s);
    const QImage o = Zasob(s).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(o.size(), QSize(13, 18));
    for (QPoint r : {QPoint(0, 0), QPoint(12, 0), QPoint(0, 17), QPoint(12, 17)})
      EXPECT_EQ(o.pixel(r), kPanel);
    int ciemne = 0;
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 13; ++x) ciemne += qGray(o.pixel(x, y)) < 80;
    EXPECT_GT(ciemne, 10);
    rozne.insert(QByteArray(reinterpret_cast<const char*>(o.constBits()), o.sizeInBytes()));
  }
  EXPECT_EQ(rozne.size(), 3);
}

TEST(Zasoby, ObrazkiRodzajowPokazujaRozneWykresy) {
  // A copy-and-paste slip in the generator would give two kinds one picture.
  QSet<QByteArray> rozne;
  for (int k = 1; k <= 11; ++k) {
    const QImage o = Zasob("przycisk_" + QString::number(k)).convertToFormat(QImage::Format_RGB32);
    rozne.insert(QByteArray(reinterpret_cast<const char*>(o.constBits()), o.sizeInBytes()));
  }
  EXPECT_EQ(rozne.size(), 11);
}

TEST(Etykiety, NieprzezroczysteBitmapyNaSrebrnymTle) {
  const QStringList pliki = {"SX.bmp",       "X.bmp",    "SY.bmp",    "Y.bmp",     "Pi0.bmp",
                             "PiPrzez2.bmp", "Pi.bmp",   "Pi32.bmp",  "Pi2.bmp",   "Pi1.bmp",
                             "St0.bmp",      "St90.bmp", "St180.bmp", "St270.bmp", "St360.bmp"};
  EXPECT_EQ(grafinka::NazwyEtykiet(), pliki);
  EXPECT_TRUE(QDir::isAbsolutePath(KatalogEtykiet()));
  for (const QString& plik : pliki) {
    SCOPED_TRACE(plik.toStdString());
    const std::filesystem::path sciezka = QDir(KatalogEtykiet()).filePath(plik).toStdString();
    const auto bajty = grafinka::test::CzytajBajty(sciezka);
    ASSERT_GT(bajty.size(), 54u);
    EXPECT_EQ(bajty[0], 'B');
    EXPECT_EQ(bajty[1], 'M');
    EXPECT_EQ(bajty[28] | bajty[29] << 8, 24) << "24 bits per pixel";
    EXPECT_EQ(bajty[30], 0) << "uncompressed";

    const QImage o = Etykieta(plik);
    ASSERT_FALSE(o.isNull());
    EXPECT_FALSE(o.hasAlphaChannel());
    const int r = o.width() - 1, d = o.height() - 1;
    for (QPoint p : {QPoint(0, 0), QPoint(r, 0), QPoint(0, d), QPoint(r, d)}) EXPECT_EQ(o.pixel(p), kSrebrny);
    int znaki = 0;
    for (int y = 0; y <= d; ++y)
      for (int x = 0; x <= r; ++x) znaki += o.pixel(x, y) != kSrebrny;
    EXPECT_GT(znaki, 8) << "something is drawn";
  }
}

TEST(Etykiety, GrotyDomykajaOsie) {
  const QRgb niebieski = qRgb(0, 0, 255), bordowy = qRgb(128, 0, 0);
  // SX: the x axis line ends in column 0 of row 8 and the tip is the far end of
  // that row; the head is symmetric about it.
  const QImage sx = Etykieta("SX.bmp");
  ASSERT_EQ(sx.size(), QSize(17, 17));
  EXPECT_EQ(sx.pixel(0, 8), niebieski);
  EXPECT_EQ(sx.pixel(16, 8), niebieski);
  for (int y = 0; y < 17; ++y) {
    if (y != 8) {
      EXPECT_EQ(sx.pixel(16, y), kSrebrny) << "the tip is a single pixel, row " << y;
    }
    for (int x = 0; x < 17; ++x) {
      EXPECT_EQ(sx.pixel(x, y), sx.pixel(x, 16 - y)) << x << "," << y;
      EXPECT_TRUE(sx.pixel(x, y) == kSrebrny || sx.pixel(x, y) == niebieski);
    }
  }
  // SY: the y axis line ends in row 3 of column 8; the tip is at the top of
  // that column.
  const QImage sy = Etykieta("SY.bmp");
  ASSERT_EQ(sy.size(), QSize(17, 17));
  EXPECT_EQ(sy.pixel(8, 3), bordowy);
  EXPECT_EQ(sy.pixel(8, 0), bordowy);
  for (int x = 0; x < 17; ++x) {
    if (x != 8) {
      EXPECT_EQ(sy.pixel(x, 0), kSrebrny) << "the tip is a single pixel, column " << x;
    }
    for (int y = 0; y < 17; ++y) {
      EXPECT_EQ(sy.pixel(x, y), sy.pixel(16 - x, y)) << x << "," << y;
      EXPECT_TRUE(sy.pixel(x, y) == kSrebrny || sy.pixel(x, y) == bordowy);
    }
  }
}

TEST(Etykiety, OpisyPiZostawiajaMiejsceNaOsIKreski) {
  auto wolne = [](const QImage& o, QRect obszar) {
    for (int y = obszar.top(); y <= obszar.bottom(); ++y)
      for (int x = obszar.left(); x <= obszar.right(); ++x)
        if (o.pixel(x, y) != kSrebrny) return false;
    return true;
  };
  const struct {
    const char* plik;
    bool na_osi;  // placed with the top row on the x axis
  } opisy[] = {{"Pi0.bmp", false}, {"PiPrzez2.bmp", true}, {"Pi.bmp", false},
               {"Pi32.bmp", true}, {"Pi2.bmp", true},      {"Pi1.bmp", false}};
  for (const auto& op : opisy) {
    SCOPED_TRACE(op.plik);
    const QImage o = Etykieta(op.plik);
    EXPECT_EQ(o.height(), 16);
    EXPECT_GE(o.width(), 8);
    EXPECT_LE(o.width(), 32);
    if (op.na_osi) {
      EXPECT_TRUE(wolne(o, QRect(0, 0, o.width(), 2))) << "the axis runs along the top rows";
    }
  }
  // 2π: the grid line at 2π runs down column 2 and the arrowhead begins 27
  // pixels to the right of the picture's left edge.
  const QImage pi2 = Etykieta("Pi2.bmp");
  EXPECT_TRUE(wolne(pi2, QRect(0, 0, 4, 16)));
  EXPECT_LE(pi2.width(), 27);
}

}  // namespace
