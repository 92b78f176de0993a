// SPDX-License-Identifier: GPL-3.0-or-later
#include "wspolne/Etykiety.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "assets/Zasoby.h"

namespace grafinka::test {

// Walks the label names, copying or drawing each under its bare name; the first failed assertion
// returns, leaving later names unwritten.
void SkopiujEtykiety() {
  for (const QString& n : NazwyEtykiet()) {
    const QString zrodlo = KatalogEtykiet() + "/" + n;
    if (QFile::exists(zrodlo)) {
      // QFile::copy refuses to overwrite, so an existing n fails here.
      ASSERT_TRUE(QFile::copy(zrodlo, n)) << n.toStdString();
    } else {
      QImage obraz(17, 17, QImage::Format_RGB32);
      obraz.fill(qRgb(192, 192, 192));
      ASSERT_TRUE(obraz.save(n, "BMP")) << n.toStdString();
    }
  }
}

}  // namespace grafinka::test
