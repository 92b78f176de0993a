// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GranicaBledow.h"

#include <cstdio>
#include <new>

#include "ui/Komunikat.h"
#include "ui/Plotno.h"

namespace grafinka {

void ZglosBiezacyWyjatek() noexcept {
  QString tekst;
  try {
    throw;
  } catch (const std::bad_alloc&) {
    tekst = QStringLiteral("Za mało pamięci, aby to wykonać.");
  } catch (const std::exception& e) {
    tekst = QString::fromUtf8(e.what());
  } catch (...) {
    tekst = QStringLiteral("Unknown error");
  }
  try {
    PokazBlad(tekst);
  } catch (...) {
    // Showing the box failed (out of memory at the worst moment): the console is all that is left.
    std::fprintf(stderr, "Grafinka: %s\n", tekst.toLocal8Bit().constData());
  }
}

TAplikacjaQt::TAplikacjaQt(int& argc, char** argv) : QApplication(argc, argv) { UstawZamiennikiCzcionek(); }

bool TAplikacjaQt::notify(QObject* odbiorca, QEvent* zdarzenie) {
  try {
    return QApplication::notify(odbiorca, zdarzenie);
  } catch (...) {
    ZglosBiezacyWyjatek();
    return false;
  }
}

}  // namespace grafinka
