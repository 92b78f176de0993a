// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Aplikacja.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <iostream>

#include "app/UTytul.h"
#include "app/help/TekstyPomocy.h"
#include "app/help/UKoniecProgramu.h"
#include "app/help/UOProgramie.h"
#include "app/help/UPomoc.h"
#include "assets/Zasoby.h"
#include "lessons/ULiniowaZadania.h"
#include "lessons/UTest.h"
#include "plot/Skala.h"
#include "settings/Ustawienia.h"
#include "ui/Fokus.h"
#include "ui/GranicaBledow.h"
#include "ui/Komunikat.h"
#include "ui/Plotno.h"
#include "ui/Srodowisko.h"
#include "ui/Zdarzenia.h"
#include "working/URobocza.h"

namespace grafinka {

namespace {

// Brings a top-level window to the front and makes it the active one. The
// offscreen platform has no stacking order (and says so on every raise()).
const char* const TekstTylkoDoOdczytu =
    "Te lekcje są tylko do odczytu: można z nich korzystać, ale nie można ich zmienić. Nic nie "
    "zostało zapisane.";

void NaWierzch(QWidget* w) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
  w->activateWindow();
}

}  // namespace

TAplikacjaGrafinki::TAplikacjaGrafinki(TEdycja edycja, std::filesystem::path plik)
    : srodowisko_(TSrodowisko::Biezace() ? nullptr : std::make_unique<TSrodowisko>()),
      edycja_(edycja),
      stan_(std::make_unique<TStan>()),
      stanRoboczy_(std::make_unique<TStanRoboczy>()),
      magazyn_(std::make_unique<TMagazynUstawien>(std::move(plik))),
      skala_(std::make_unique<TSkala>()) {
  // Said once, in the program's own box as well as on standard error.
  // A box belongs to the window the program last brought forward, which the
  // window manager may not have made active yet.
  UstawOknoKomunikatow([this]() -> QWidget* { return ostatnioAktywne_; });
  magazyn_->UstawUwageBezBlokady([](const std::string& t) {
    std::cerr << "Grafinka: " << t << std::endl;
    PokazKomunikat(QString::fromStdString(t));
  });
  InicjujZasoby();
  // The classic form font; without this it falls back to a wider face.
  UstawZamiennikiCzcionek();

  TStan& s = *stan_;
  s.NrFunkcji = 0;
  s.LicznikTytulu = 0;
  s.LicznikRoboczej = 0;
  s.RoboczaZamknieta = TakNie::nie;

  // The title window now; every other window when it is first needed (a
  // start shows only the title window, and building the other 36 took longer
  // than it). Their constructors read no state, so when they are made does not
  // change what they show.
  fTytul_ = std::make_unique<TFTytul>(*this);
  pomoce_.resize(OpisyPomocy.size());
  znacznik_ = std::make_unique<TZnacznikFokusu>();

  qApp->installEventFilter(this);
}

TAplikacjaGrafinki::~TAplikacjaGrafinki() {
  UstawOknoKomunikatow({});
  qApp->removeEventFilter(this);
  znacznik_.reset();
  // Windows go before the state they refer to.
  fKoniecProgramu_.reset();
  pomoce_.clear();
  fTest_.reset();
  fLiniowaZadania_.reset();
  fRobocza_.reset();
  fOProgramie_.reset();
  fTytul_.reset();
}

namespace {

template <class T>
T& Utworz(std::unique_ptr<T>& okno, TAplikacjaGrafinki& app) {
  if (!okno) okno = std::make_unique<T>(app);
  return *okno;
}

}  // namespace

TFOProgramie& TAplikacjaGrafinki::FOProgramie() { return Utworz(fOProgramie_, *this); }
TFRobocza& TAplikacjaGrafinki::FRobocza() { return Utworz(fRobocza_, *this); }
TFLiniowaZadania& TAplikacjaGrafinki::FLiniowaZadania() { return Utworz(fLiniowaZadania_, *this); }
TFTest& TAplikacjaGrafinki::FTest() { return Utworz(fTest_, *this); }
TFKoniecProgramu& TAplikacjaGrafinki::FKoniecProgramu() { return Utworz(fKoniecProgramu_, *this); }

TFPomoc* TAplikacjaGrafinki::Pomoc(const QString& nazwa) {
  for (std::size_t i = 0; i < OpisyPomocy.size(); ++i)
    if (nazwa == QLatin1String(OpisyPomocy[i].Nazwa)) {
      if (!pomoce_[i]) pomoce_[i] = std::make_unique<TFPomoc>(*this, OpisyPomocy[i]);
      return pomoce_[i].get();
    }
  return nullptr;
}

std::vector<QWidget*> TAplikacjaGrafinki::OknaWKolejnosci() {
  std::vector<QWidget*> okna{&FTytul(), &FOProgramie(), &FRobocza(), &FLiniowaZadania(), &FTest()};
  for (const TOpisPomocy& opis : OpisyPomocy) okna.push_back(Pomoc(QLatin1String(opis.Nazwa)));
  okna.push_back(&FKoniecProgramu());
  return okna;
}

void TAplikacjaGrafinki::Start() {
  QWidget* t = fTytul_.get();
  // Set before showing, so the platform's own activation is not taken for a change.
  ostatnioAktywne_ = t;
  // Without a window manager maximising does nothing: the designed size holds the content.
  t->setGeometry(0, 0, TFTytul::Szerokosc, TFTytul::Wysokosc);
  t->showMaximized();
  NaWierzch(t);
  Aktywuj(t);
}

int TAplikacjaGrafinki::Wykonaj() {
  if (zakonczenieZlecone_) return 0;
  wPetli_ = true;
  const int wynik = QApplication::exec();
  wPetli_ = false;
  return wynik;
}

void TAplikacjaGrafinki::Aktywuj(QWidget* okno) {
  ostatnioAktywne_ = okno;
  if (okno == fTytul_.get())
    Chron([&] { fTytul_->FormActivate(); });
  else if (okno == fRobocza_.get())
    Chron([&] { fRobocza_->FormActivate(); });
}

bool TAplikacjaGrafinki::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::WindowActivate || !o->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(o);
  if (!w->isWindow()) return false;
  const bool nasze = (w == fTytul_.get() || w == fRobocza_.get());
  const bool zModalnego = ostatnioObce_;
  ostatnioObce_ = !nasze;
  // Only a change from one of our non-modal windows to the other counts; the
  // return from a dialog or message box does not, whichever window gets it.
  if (nasze && !zModalnego && ostatnioAktywne_ && ostatnioAktywne_ != w && w->isVisible()) Aktywuj(w);
  return false;
}

void TAplikacjaGrafinki::PokazRobocza() {
  QWidget* r = &FRobocza();
  ostatnioAktywne_ = r;
  if (!r->isVisible()) r->move(0, 0);
  r->showMaximized();
  NaWierzch(r);
  Aktywuj(r);
}

void TAplikacjaGrafinki::RoboczaZamknieta() {
  QWidget* t = fTytul_.get();
  ostatnioAktywne_ = t;
  NaWierzch(t);
  Aktywuj(t);
}

void TAplikacjaGrafinki::PokazModalnie(QDialog* okno, const std::function<void()>& aktywacja) {
  okno->setWindowModality(Qt::ApplicationModal);
  WysrodkujNaEkranie(okno);
  if (aktywacja) {
    // The window's activation runs once it is on screen, before its loop.
    okno->show();
    Chron(aktywacja);
  }
  okno->exec();
}

void TAplikacjaGrafinki::PokazOProgramie() { PokazModalnie(&FOProgramie()); }

void TAplikacjaGrafinki::PokazZadania() {
  PokazModalnie(&FLiniowaZadania(), [this] { fLiniowaZadania_->FormActivate(); });
}

void TAplikacjaGrafinki::PokazTest() {
  PokazModalnie(&FTest(), [this] { fTest_->FormActivate(); });
}

void TAplikacjaGrafinki::PokazKoniecProgramu() { PokazModalnie(&FKoniecProgramu()); }

void TAplikacjaGrafinki::PokazPomoc(const QString& nazwa) {
  if (TFPomoc* p = Pomoc(nazwa)) PokazModalnie(p);
}

bool TAplikacjaGrafinki::ZapisDozwolony() {
  if (!magazyn_->TylkoDoOdczytu()) return true;
  PokazKomunikat(QString::fromUtf8(TekstTylkoDoOdczytu));
  return false;
}

bool TAplikacjaGrafinki::EdycjaDozwolona() {
  if (MozeEdytowac()) return true;
  PokazKomunikat(QString::fromStdString(tekstBezPrawaEdycji_));
  return false;
}

void TAplikacjaGrafinki::Zakoncz() {
  stan_->Zamykanie = true;
  zakonczenieZlecone_ = true;
  // A drawing waiting between frames notices the flag at once.
  PrzerwijPauze();
  // exit() rather than quit(): quit() asks every window to close first, and the
  // working window only hides when asked. Outside the loop (tests) there is
  // nothing to end, and a stray exit() would make later modal loops return at once.
  if (wPetli_) QCoreApplication::exit(0);
}

}  // namespace grafinka
