// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the program. Usage:
//   grafinka_generator_obrazow PNG_DIR BMP_DIR png-names... -- bmp-names...
//   grafinka_generator_obrazow --ikony DIR
// The names are the build's expectation; a difference from what is drawn here
// fails the build instead of leaving a picture out of the resource.
#include <QDir>
#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "Rysunki.h"

using namespace grafinka::generator;

namespace {

bool ZgodneNazwy(const char* rodzaj, const std::vector<TObraz>& obrazy, const QStringList& oczekiwane) {
  QSet<QString> narysowane;
  for (const auto& o : obrazy) narysowane.insert(o.nazwa);
  const QSet<QString> chciane(oczekiwane.begin(), oczekiwane.end());
  bool dobrze = true;
  for (const auto& n : chciane - narysowane) {
    std::fprintf(stderr, "%s: '%s' is expected by the build but not drawn\n", rodzaj, qPrintable(n));
    dobrze = false;
  }
  for (const auto& n : narysowane - chciane) {
    std::fprintf(stderr, "%s: '%s' is drawn but not listed in assets/CMakeLists.txt\n", rodzaj,
                 qPrintable(n));
    dobrze = false;
  }
  return dobrze;
}

bool Zapisz(const std::vector<TObraz>& obrazy, const QString& katalog, const char* rozszerzenie,
            const char* format) {
  bool dobrze = true;
  for (const auto& o : obrazy) {
    const QString plik = QDir(katalog).filePath(o.nazwa + rozszerzenie);
    if (!o.obraz.save(plik, format)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
      dobrze = false;
    }
  }
  return dobrze;
}

}  // namespace

int main(int argc, char** argv) {
  // Only fonts are needed, never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir katalog_roboczy;  // private runtime folder, so Qt has nothing to warn about
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && katalog_roboczy.isValid())
    qputenv("XDG_RUNTIME_DIR", katalog_roboczy.path().toLocal8Bit());
  QGuiApplication app(argc, argv);

  const QStringList arg = app.arguments();
  // --ikony DIR: only the icon theme's files.
  if (arg.size() == 3 && arg[1] == QLatin1String("--ikony")) return ZapiszIkony(arg[2]) ? 0 : 1;
  if (arg.size() < 3) {
    std::fprintf(stderr, "usage: %s PNG_DIR BMP_DIR png-names... -- bmp-names...\n", argv[0]);
    return 2;
  }
  QStringList nazwy_png, nazwy_bmp;
  bool po_kreskach = false;
  for (int i = 3; i < arg.size(); ++i) {
    if (arg[i] == "--") {
      po_kreskach = true;
      continue;
    }
    (po_kreskach ? nazwy_bmp : nazwy_png) << arg[i];
  }

  // Each picture at its designed size, then at 2x and 3x as "name@2x", "name@3x"
  // (the names Qt and the program look for on screens of that pixel ratio).
  bool dobrze = true;
  for (int skala = 1; skala <= 3 && dobrze; ++skala) {
    UstawSkale(skala);
    std::vector<TObraz> png;
    for (auto&& czesc : {ObrazyTytulu(), ObrazyWzorow(), ObrazyGlifow()})
      png.insert(png.end(), czesc.begin(), czesc.end());
    std::vector<TObraz> bmp = EtykietyOsi();
    // Label bitmaps are drawn opaquely by the program: no alpha may reach the file.
    for (auto& o : bmp) o.obraz = o.obraz.convertToFormat(QImage::Format_RGB32);

    if (skala == 1) {
      dobrze = ZgodneNazwy("PNG", png, nazwy_png) && ZgodneNazwy("BMP", bmp, nazwy_bmp);
      if (!dobrze) return 1;
      QDir().mkpath(arg[1]);
      QDir().mkpath(arg[2]);
    } else {
      const QString przyrostek = QStringLiteral("@%1x").arg(skala);
      for (auto* lista : {&png, &bmp})
        for (auto& o : *lista) o.nazwa += przyrostek;
    }
    dobrze = Zapisz(png, arg[1], ".png", "PNG") && Zapisz(bmp, arg[2], ".bmp", "BMP");
  }
  // The title picture, the largest one, also at every other interface scale
  // ("tytul@1.25x"): made as the program would make it at start, from the
  // variant it would take (@2x up to 2, @3x above), converted and scaled
  // smoothly, so the start decodes a picture of the screen's own size and
  // scales nothing, and its pixels are the ones a scaling at start gave.
  for (const double stosunek : {1.25, 1.5, 1.75, 2.25, 2.5, 2.75, 3.25, 3.5, 3.75, 4.0}) {
    if (!dobrze) break;
    const QString zrodlo = QDir(arg[1]).filePath(QStringLiteral("tytul@%1x.png").arg(stosunek <= 2 ? 2 : 3));
    const QImage wariant = QImage(zrodlo).convertToFormat(QImage::Format_RGB32);
    const QSize rozmiar(static_cast<int>(std::llround(740 * stosunek)),
                        static_cast<int>(std::llround(547 * stosunek)));
    const QString plik =
        QDir(arg[1]).filePath(QStringLiteral("tytul@%1x.png").arg(QString::number(stosunek)));
    if (wariant.isNull() ||
        !wariant.scaled(rozmiar, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(plik, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
      dobrze = false;
    }
  }
  return dobrze ? 0 : 1;
}
