// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Uruchom.h"

#include <QIcon>

#include "assets/Zasoby.h"
#include "ui/GranicaBledow.h"

namespace grafinka {

int UruchomGrafinke(int& argc, char** argv, TEdycja edycja) {
  TAplikacjaQt aplikacja(argc, argv);
  // Titles of windows and boxes are set explicitly; a display name would be
  // appended to every window title by the platform.
  QApplication::setApplicationName(QStringLiteral("Grafinka"));
  InicjujZasoby();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/grafinka/ikona.png")));

  TAplikacjaGrafinki grafinka(edycja);
  grafinka.Start();
  return grafinka.Wykonaj();
}

}  // namespace grafinka
