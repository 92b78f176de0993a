// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zasoby.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares a function at the scope it is used in, so it must
// stay outside any namespace.
static void ZarejestrujObrazy() { Q_INIT_RESOURCE(grafinka_obrazy); }

namespace grafinka {

void InicjujZasoby() {
  // Registering the same resource data again is a no-op in Qt.
  ZarejestrujObrazy();
}

QString KatalogEtykiet() { return QStringLiteral(GRAFINKA_KATALOG_ETYKIET); }

QStringList NazwyEtykiet() {
  return {"SX.bmp", "X.bmp", "SY.bmp", "Y.bmp", "Pi0.bmp", "PiPrzez2.bmp", "Pi.bmp", "Pi32.bmp", "Pi2.bmp",
          "Pi1.bmp",
          // The x axis in degrees.
          "St0.bmp", "St90.bmp", "St180.bmp", "St270.bmp", "St360.bmp"};
}

}  // namespace grafinka
