// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Uruchom.h"

#include <QIcon>
#include <iostream>

#include "app/KatalogRoboczy.h"
#include "app/Opcje.h"
#include "assets/Zasoby.h"
#include "ui/GranicaBledow.h"

namespace grafinka {

namespace {

int ZleOpcje(const std::string& blad) {
  std::cerr << "Grafinka: " << blad << "\nWięcej: --help\n";
  return KodZlychOpcji;
}

}  // namespace

int UruchomGrafinke(int& argc, char** argv, TEdycja edycja) {
  const TWynikOpcji wynik = CzytajOpcje(std::vector<std::string>(argv, argv + argc));
  if (!wynik.blad.empty()) return ZleOpcje(wynik.blad);
  const TOpcjeStartu& opcje = wynik.opcje;
  if (opcje.pomoc) {
    std::cout << TekstPomocyOpcji(edycja);
    return 0;
  }
  if (opcje.wersja) {
    std::cout << TekstWersji(edycja);
    return 0;
  }
  // Qt takes its own options out of what is left; anything after that is unknown.
  std::vector<std::string> reszta = wynik.reszta;
  std::vector<char*> argvQt;
  for (auto& a : reszta) argvQt.push_back(a.data());
  argvQt.push_back(nullptr);
  int argcQt = static_cast<int>(reszta.size());
  TAplikacjaQt aplikacja(argcQt, argvQt.data());
  if (argcQt > 1) return ZleOpcje(std::string("nieznana opcja: ") + argvQt[1]);

  // Titles of windows and boxes are set explicitly; a display name would be
  // appended to every window title by the platform.
  QApplication::setApplicationName(QStringLiteral("Grafinka"));
  InicjujZasoby();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/grafinka/ikona.png")));
  // The program opens its files by bare name in the current folder.
  if (!WejdzDoKataloguRoboczego(opcje.katalog)) return KodBleduStartu;

  TAplikacjaGrafinki grafinka(edycja);
  grafinka.Start();
  return grafinka.Wykonaj();
}

}  // namespace grafinka
