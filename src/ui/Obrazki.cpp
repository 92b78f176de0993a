// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Obrazki.h"

#include <QFile>
#include <QGuiApplication>
#include <cmath>
#include <future>
#include <vector>

#include "liczba/Bledy.h"
#include "ui/Bitmapa.h"

namespace grafinka {

namespace {

// Variants to try for a ratio, best first: 1.75 and 2 want @2x, anything
// above 2 wants @3x (then @2x).
int NajlepszaKrotnosc(qreal stosunek) {
  if (stosunek <= 1) return 1;
  return stosunek <= 2 ? 2 : 3;
}

}  // namespace

qreal StosunekPikseli() {
  if (!qGuiApp) return 1;
  return qGuiApp->devicePixelRatio();
}

QString NazwaWariantu(const QString& nazwa, qreal krotnosc) {
  const int kropka = nazwa.lastIndexOf(QLatin1Char('.'));
  const int ukosnik = nazwa.lastIndexOf(QLatin1Char('/'));
  const QString przyrostek = QStringLiteral("@%1x").arg(QString::number(krotnosc));
  if (kropka <= ukosnik) return nazwa + przyrostek;
  return nazwa.left(kropka) + przyrostek + nazwa.mid(kropka);
}

namespace {

// The variant for the ratio, decoded, with its device pixel ratio set: one
// made for exactly this ratio where the resource has it ("tytul@1.25x.png"),
// else the best of @3x and @2x.
QImage Dekoduj(const QString& sciezka, qreal stosunek) {
  if (stosunek > 1 && stosunek != NajlepszaKrotnosc(stosunek)) {
    const QString dokladny = NazwaWariantu(sciezka, stosunek);
    if (QFile::exists(dokladny)) {
      QImage i(dokladny);
      if (!i.isNull()) {
        i.setDevicePixelRatio(stosunek);
        return i;
      }
    }
  }
  for (int n = NajlepszaKrotnosc(stosunek); n >= 2; --n) {
    const QString wariant = NazwaWariantu(sciezka, n);
    if (!QFile::exists(wariant)) continue;
    QImage i(wariant);
    if (i.isNull()) continue;
    i.setDevicePixelRatio(n);
    return i;
  }
  return QImage(sciezka);
}

// Pictures being decoded ahead, by path and variant; touched on the GUI
// thread only (the threads see only their own future). Once per process: the
// start-up fills it before any environment exists.
struct TPrzygotowany {
  QString sciezka;
  qreal stosunek;
  std::future<QImage> obraz;
};
std::vector<TPrzygotowany>& Przygotowane() {
  static std::vector<TPrzygotowany> p;
  return p;
}

QImage ZPrzygotowanych(const QString& sciezka, qreal stosunek) {
  // Taken once; one made for another ratio than the screen got is dropped.
  auto& p = Przygotowane();
  QImage obraz;
  for (auto it = p.begin(); it != p.end();) {
    if (it->sciezka != sciezka) {
      ++it;
      continue;
    }
    if (it->stosunek == stosunek) obraz = it->obraz.get();
    it = p.erase(it);  // a future's end waits for its thread
  }
  return obraz.isNull() ? Dekoduj(sciezka, stosunek) : obraz;
}

}  // namespace

void PrzygotujObrazZasobu(const QString& sciezka, qreal stosunek) {
  Przygotowane().push_back({sciezka, stosunek, std::async(std::launch::async, Dekoduj, sciezka, stosunek)});
}

void PorzucPrzygotowaneObrazy() { Przygotowane().clear(); }  // a future's end waits for its thread

QImage ObrazZasobu(const QString& sciezka, qreal stosunek) { return ZPrzygotowanych(sciezka, stosunek); }

QPixmap ObrazekZasobu(const QString& sciezka, qreal stosunek) {
  const QImage obraz = ZPrzygotowanych(sciezka, stosunek);
  QPixmap p = QPixmap::fromImage(obraz);
  p.setDevicePixelRatio(obraz.devicePixelRatio());
  return p;
}

QImage WczytajEtykiete(const QString& nazwa, qreal stosunek) {
  const QImage goly = WczytajBitmape(nazwa);
  for (int n = NajlepszaKrotnosc(stosunek); n >= 2; --n) {
    QImage wariant;
    try {
      wariant = WczytajBitmape(NazwaWariantu(nazwa, n), n);
    } catch (const EBlad&) {
      continue;  // a missing or broken variant only costs sharpness
    }
    // A variant of another picture (the bare file replaced by the teacher's own) is not used.
    if (wariant.size() != goly.size() * n) continue;
    return wariant;
  }
  return goly;
}

QSize RozmiarUrzadzenia(int w, int h, qreal stosunek) {
  if (stosunek <= 0) stosunek = 1;
  return {static_cast<int>(std::llround(w * stosunek)), static_cast<int>(std::llround(h * stosunek))};
}

QImage NowaBitmapa(int w, int h, qreal stosunek) {
  if (stosunek <= 0) stosunek = 1;
  QImage b(RozmiarUrzadzenia(w, h, stosunek), QImage::Format_RGB32);
  b.setDevicePixelRatio(stosunek);
  return b;
}

QSize RozmiarLogiczny(const QImage& obraz) {
  const qreal d = obraz.devicePixelRatio();
  if (d == 1 || d <= 0) return obraz.size();
  // W = round(w d), so W / d lies within 0.5 / d of w: for d > 1 less than a half.
  return {static_cast<int>(std::lround(obraz.width() / d)),
          static_cast<int>(std::lround(obraz.height() / d))};
}

bool JestBitmapa(const QImage& obraz, int w, int h) {
  return !obraz.isNull() && obraz.format() == QImage::Format_RGB32 &&
         obraz.size() == RozmiarUrzadzenia(w, h, obraz.devicePixelRatio());
}

}  // namespace grafinka
