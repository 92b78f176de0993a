// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Uruchom.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/EkranX11.h"
#include "app/KatalogRoboczy.h"
#include "app/Opcje.h"
#include "app/UTytul.h"
#include "assets/Zasoby.h"
#include "druk/Dokument.h"
#include "settings/Szkola.h"
#include "system/System.h"
#include "ui/GranicaBledow.h"
#include "ui/Komunikat.h"
#include "ui/Obrazki.h"
#include "ui/Tlumaczenia.h"

#ifdef GRAFINKA_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

namespace grafinka {

namespace fs = std::filesystem;

namespace {

int ZleOpcje(const std::string& blad) {
  std::cerr << "Grafinka: " << blad << "\nWięcej: --help\n";
  return KodZlychOpcji;
}

// The available area of the screen the windows open on: the scale must be in
// the environment before the real application exists. Read from the X server
// where Qt would use it; otherwise asked of a short-lived application on the
// same platform (Qt's arguments such as -platform count), which costs a few
// milliseconds of start-up.
QSize DostepnyObszarEkranu(const std::vector<std::string>& argumentyQt) {
  const QSize x11 = ObszarEkranuX11(argumentyQt);
  if (x11.isValid()) return x11;
  std::vector<std::string> kopia = argumentyQt;
  std::vector<char*> argv;
  for (auto& a : kopia) argv.push_back(a.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(kopia.size());
  QGuiApplication zapytanie(argc, argv.data());
  const QScreen* ekran = QGuiApplication::primaryScreen();
  return ekran ? ekran->availableGeometry().size() : QSize();
}

// A QT_SCALE_FACTOR of the user's wins; otherwise --skala, otherwise the
// largest scale at which the working window fits the screen.
void UstawSkale(const TOpcjeStartu& opcje, TEdycja edycja, const std::vector<std::string>& argumentyQt) {
  if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) return;
  double skala = 1;
  if (opcje.skala) {
    skala = *opcje.skala;
  } else {
    int w = 0, h = 0;
    RozmiarTresci(edycja, w, h);
    const QSize obszar = DostepnyObszarEkranu(argumentyQt);
    if (obszar.isValid()) skala = SkalaDlaEkranu(obszar.width(), obszar.height(), w, h);
  }
  if (skala != 1) qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(TekstSkaliQt(skala)));
}

// Fontconfig's configuration and font cache, which Qt's font database reads
// at the first text (3 ms here), read on a thread of its own while the
// application connects to the display; waited for once it exists (fontconfig
// makes its setup once, whichever thread asks).
class TCzcionkiZawczasu {
 public:
#ifdef GRAFINKA_FONTCONFIG
  void Czekaj() {
    if (watek_.joinable()) watek_.join();
  }
  ~TCzcionkiZawczasu() { Czekaj(); }

 private:
  std::thread watek_{[] { FcInit(); }};
#else
  void Czekaj() {}
#endif
};

// The scale set for Qt (1 when none).
qreal SkalaUstawiona() {
  bool dobra = false;
  const double s = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&dobra);
  return dobra && s > 0 ? s : 1;
}

}  // namespace

int UruchomGrafinke(int& argc, char** argv, TEdycja edycja) {
  sys::PrzygotujKonsole();
  // The program's name, then its arguments in UTF-8 (wide on Windows).
  std::vector<std::string> argumenty = sys::Argumenty(argc, argv);
  argumenty.insert(argumenty.begin(), argc > 0 ? argv[0] : "grafinka");
#ifdef _WIN32
  // The same glyphs as on Linux: FreeType draws them, from the fonts shipped
  // beside the program, unless the user chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
      std::find(argumenty.begin(), argumenty.end(), "-platform") == argumenty.end())
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
  const TWynikOpcji wynik = CzytajOpcje(argumenty);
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
  // A scale of the user's is checked as --skala is; Qt itself would take "0"
  // or "abc" without a word, and "1,5" as 1.
  const bool skalaWybrana = opcje.skala || !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR");
  if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
    double skala = 1;
    const std::string blad =
        SprawdzZmiennaSkali(qEnvironmentVariable("QT_SCALE_FACTOR").toStdString(), skala);
    if (!blad.empty()) return ZleOpcje(blad);
    qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(TekstSkaliQt(skala)));
  }
  UstawSkale(opcje, edycja, wynik.reszta);

  // Qt takes its own options out of what is left; anything after that is unknown.
  std::vector<std::string> reszta = wynik.reszta;
  std::vector<char*> argvQt;
  for (auto& a : reszta) argvQt.push_back(a.data());
  argvQt.push_back(nullptr);
  int argcQt = static_cast<int>(reszta.size());
  TCzcionkiZawczasu czcionki;
  TAplikacjaQt aplikacja(argcQt, argvQt.data());
  czcionki.Czekaj();
  // Destroyed before the application on every way out: a decoding thread
  // still running when the application goes (an unknown option returns at
  // once) crashed in Qt's image reader.
  struct TPrzedKoncemAplikacji {
    ~TPrzedKoncemAplikacji() { PorzucPrzygotowaneObrazy(); }
  } przedKoncem;
  if (argcQt > 1) return ZleOpcje(std::string("nieznana opcja: ") + argvQt[1]);
  // The title picture is decoded while the title window is built. Not before
  // the application exists: the image reader looks up Qt's plugin paths, which
  // the application's construction is still setting up on the main thread.
  InicjujZasoby();
  PrzygotujObrazZasobu(QStringLiteral(":/grafinka/tytul.png"), StosunekPikseli());

  // Titles of windows and boxes are set explicitly; a display name would be
  // appended to every window title by the platform.
  QApplication::setApplicationName(QStringLiteral("Grafinka"));
  InicjujZasoby();
  druk::WczytajCzcionkiProgramu();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/grafinka/ikona.png")));
  // The school's settings beside the installation; katalog= names a shared
  // lessons folder unless --katalog names another.
  int blad = 0;
  const fs::path program = sys::SciezkaProgramu(&blad);
  const fs::path szkola = blad ? fs::path() : KatalogSzkoly(program.parent_path());
  const TUstawieniaSzkoly ustawieniaSzkoly =
      szkola.empty() ? TUstawieniaSzkoly{} : CzytajUstawieniaSzkoly(szkola);
  // Qt's dialogs in Polish; the copy in the program's data where the system has none.
  QString zapasowe;
  try {
    if (!blad)
      zapasowe = QString::fromStdString(sys::Utf8(ZnajdzDaneProgramu(program.parent_path()) / "tlumaczenia"));
  } catch (const EKatalogRoboczy&) {
    // Reported by the preparation of the working folder below.
  }
  ZaladujTlumaczeniaQt(zapasowe);
  for (const std::string& u : ustawieniaSzkoly.uwagi)
    std::cerr << "Grafinka: " << sys::Utf8(szkola / u) << "\n";
  // The program opens its files by bare name in the current folder.
  const std::optional<std::string> katalog = opcje.katalog ? opcje.katalog : ustawieniaSzkoly.katalog;
  // The school's shared folder keeps the modes the school gave its files.
  const bool wspolny = katalog && WspolnyKatalog(ustawieniaSzkoly, sys::Sciezka(*katalog));
  if (!WejdzDoKataloguRoboczego(katalog, szkola)) return KodBleduStartu;

  TAplikacjaGrafinki grafinka(edycja);
  grafinka.Magazyn().ZachowajTryby(wspolny);
  if (!MozeEdytowac(ustawieniaSzkoly)) grafinka.OdbierzPrawoEdycji(TekstBezPrawaEdycji(ustawieniaSzkoly));
  grafinka.Start();
  // A scale the user chose at which the windows do not fit: said once, on
  // the console and in a note that does not stop the title window.
  if (const QScreen* ekran = QGuiApplication::primaryScreen(); ekran && skalaWybrana) {
    const QSize obszar = ekran->availableGeometry().size() * ekran->devicePixelRatio();
    const std::string uwaga = UwagaZaDuzejSkali(edycja, SkalaUstawiona(), obszar.width(), obszar.height());
    if (!uwaga.empty()) {
      std::cerr << "Grafinka: " << uwaga << "\n";
      PokazUwage(QString::fromStdString(uwaga), &grafinka.FTytul());
    }
  }
  return grafinka.Wykonaj();
}

}  // namespace grafinka
