// SPDX-License-Identifier: GPL-3.0-or-later
// The working window's own handlers: activation, kind change, the option
// groups with the redraw after an option change, tempo, clearing, the buttons
// that open other windows, closing and the right-button help openers.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "formularz/AplikacjaOkien.h"
#include "formularz/Panel.h"
#include "plot/PrezentacjaTryg.h"
#include "plot/Przesuniecie.h"
#include "plot/Uklad.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"
#include "ui/GranicaBledow.h"
#include "ui/GrupaOpcji.h"
#include "ui/Kolory.h"
#include "ui/Komunikat.h"
#include "ui/ObszarRysunku.h"
#include "ui/PoleEdycji.h"
#include "ui/PoleWyboru.h"
#include "ui/PrzyciskMyszy.h"
#include "ui/Suwak.h"
#include "ui/TabelaWartosci.h"
#include "ui/Zdarzenia.h"
#include "working/Katalog.h"
#include "working/StrazZajetosci.h"
#include "working/URobocza.h"

namespace grafinka {

namespace {

const QString KomunikatTrygWykresy =
    QString::fromUtf8("Wykresy funkcji trygonometrycznych prezentowane są tylko wg ustawień programu !");
const QString KomunikatTrygWartosci =
    QString::fromUtf8("W funkcjach trygonometrycznych wartości \"a\", \"b\", \"c\" nie występują!");
const QString KomunikatOkrag =
    QString::fromUtf8("Wykres okręgu wykonywany jest tylko w jednakowej podziałce osi !");
const QString KomunikatZlaSkala =
    QString::fromUtf8("Wartości wyznaczające skalę osi są zapisane nieprawidłowo ! Sprawdź i popraw !");

// Options stored in a record exist for the algebraic kinds only.
bool ZapamietujeOpcje(int k) { return RodzajAlgebraiczny(k); }

void Wpisz(PoleEdycji* f, const QString& t) { f->UstawTekstOdPoczatku(t); }

}  // namespace

TPodzialka TFRobocza::PodzialkaBiezaca() const {
  switch (Podzialka->Indeks()) {
    case 0:
      return TPodzialka::Rozna;
    case 1:
      return TPodzialka::Jednakowa;
    default:
      return TPodzialka::brak;
  }
}

void TFRobocza::UstawSkaleZPol(int rodzaj) {
  const std::array<std::string, 4> g = granice_->Teksty();
  UstawSkale(app_.Skala(), S(), rodzaj, g[0], g[1], g[2], g[3], PodzialkaBiezaca());
}

void TFRobocza::CzyscXY() {
  Wpisz(WartXE, QString());
  Wpisz(WartYE, QString());
}

void TFRobocza::CzyscWyniki() {
  CzyscXY();
  wyniki_->Czysc();
}

// --- Catalogue steps --------------------------------------------------------

void TFRobocza::ZastosujWzor() {
  // A transformation belongs to the kind it was drawn for.
  przeksztalcenia_->Zapomnij();
  if (!RodzajTrygonometryczny(S().NrFunkcji)) przeksztalcenia_->PPrzeksztalcenia->hide();
  TWidokWzoru w = PokazWzor(S());
  for (int k = 1; k <= LiczbaRodzajowFunkcji; ++k) Wzory[k]->setVisible(w.Widoczny[k]);
  wyniki_->PokazSymbole(w.PaneleSymboli);
}

void TFRobocza::UstawZapamietaneOpcje() {
  // Setting the groups may raise their click handlers (guarded and phase-checked).
  WartAB->UstawIndeks(RekordBiezacy().OpcjaWartosci);
  SkalaOsiOXOY->UstawIndeks(RekordBiezacy().OpcjaSkali);
  TempoE->UstawPozycje(RekordBiezacy().Tempo);
  // The pause follows the position the bar shows, so the window never runs
  // another tempo than it displays; nothing is stored.
  R().Opoznienie = OpoznienieTempa(TempoE->Pozycja(), R().Opoznienie);
}

void TFRobocza::WypelnijKatalogiem(bool polaWynikow) {
  const int k = S().NrFunkcji;
  UstawProponowane(S(), k);

  TOpisSkali sk = WypelnijSkale(k, SkalaOsiOXOY->Indeks(), RekordBiezacy(), S());
  granice_->UstawKolorTekstu(sk.Kolor);
  granice_->Wpisz(sk.Teksty);
  if (sk.Opcja != SkalaOsiOXOY->Indeks()) SkalaOsiOXOY->UstawIndeks(sk.Opcja);

  TOpisWspolczynnikow ws = WypelnijWspolczynniki(k, WartAB->Indeks(), RekordBiezacy(), S());
  tabele_->Wypelnij(ws, true);
  if (ws.Opcja != WartAB->Indeks()) WartAB->UstawIndeks(ws.Opcja);

  if (polaWynikow) ZastosujPolaWynikow(true);
}

void TFRobocza::ZastosujPolaWynikow(bool wszystkie) {
  const int k = S().NrFunkcji;
  wyniki_->Zastosuj(wszystkie ? UstawPolaWynikow(k) : OznaczPolaWynikow(k));
}

void TFRobocza::UstawPodzialkeStartowa() {
  Podzialka->UstawIndeks(static_cast<int>(PodzialkaStartowa(S().NrFunkcji)));
}

// --- Activation and kind change --------------------------------------------

void TFRobocza::FormActivate() {
  // Opened from the title window: the focus starts on the draw button (a
  // window met again after a lesson window keeps the control it had).
  if (!isAncestorOf(QApplication::focusWidget()) || !QApplication::focusWidget()->isVisible())
    RysWykres->setFocus(Qt::OtherFocusReason);
  Chron([&] {
    // A failed step (the records' file missing) must not leave the phase at
    // "poczatek", or no option change would ever redraw again.
    struct KoniecFazy {
      FazaT& f;
      ~KoniecFazy() { f = FazaT::koniec; }
    } koniecFazy{fazaAktywacji_};
    // Only the full edition shows them (laid out in URoboczaPelna.cpp).
    if (app_.Edycja() == TEdycja::trygonometryczna)
      for (QWidget* w : Ukryte()) w->hide();
    S().Przesuniety = TakNie::nie;
    fazaAktywacji_ = FazaT::poczatek;
    R().IleWykresow = IleWykresowT::jeden;
    S().FazaWyboru = FazaT::koniec;
    R().WierzcholekX = R().WierzcholekY = R().SrodekX = R().SrodekY = BrakWartosci;
    CzyscXY();
    wyniki_->CzyscNaPasku();
    R().GornaPolowa = R().DolnaPolowa = TakNie::nie;
    Image1->setGeometry(LewaObszaru, GornaObszaru, SzerokoscBitmapy, WysokoscBitmapy);

    ++S().LicznikRoboczej;
    WczytajPreferencje();
    // Loaded once; a load that failed is tried again at the next activation.
    if (!rekordyWczytane_) {
      M().WczytajWszystkie();
      rekordyWczytane_ = true;
    }
    ZastosujWzor();
    UstawZapamietaneOpcje();
    WypelnijKatalogiem();
    UstawPodzialkeStartowa();
    LiczbaWykresow->UstawIndeks(0);
    WylaczEdycje();
    // Written without raising the kind change.
    wybor_->PokazRodzaj();
    S().WybraneA = S().WybraneB = S().WybraneC = BrakWartosci;
    UstawSkaleZPol(S().NrFunkcji);
    R().TrybEdycji = TakNie::nie;
    R().LicznikWykresow = 0;
    fazaAktywacji_ = FazaT::koniec;
    ZastosujPolaWynikow(false);
    OpiszRysunek();
  });
}

// One change of kind to the kind named by `tekst`.
void TFRobocza::ZmienRodzaj(const QString& tekst) {
  R().WierzcholekX = R().WierzcholekY = R().SrodekX = R().SrodekY = BrakWartosci;
  S().Przesuniety = TakNie::nie;
  S().FazaWyboru = FazaT::poczatek;
  S().UkladNarysowany = TakNie::nie;
  CzyscObszar(S(), R(), Obszar());
  CzyscWyniki();
  RozpoznajFunkcje(S(), tekst);
  ZastosujWzor();
  UstawZapamietaneOpcje();
  WypelnijKatalogiem();
  UstawPodzialkeStartowa();
  LiczbaWykresow->UstawIndeks(0);
  R().IleWykresow = IleWykresowT::jeden;
  WylaczEdycje();
  S().WybraneA = S().WybraneB = S().WybraneC = BrakWartosci;
  R().TrybEdycji = TakNie::nie;
  R().LicznikWykresow = 0;
  S().FazaWyboru = FazaT::koniec;
  ZastosujPolaWynikow(false);
}

// --- Option groups -----------------------------------------------------------

void TFRobocza::LiczbaWykresowClick() {
  Chron([&] {
    TStrazZajetosci z(S());
    if (!z.Wzial()) return;
    CzyscXY();
    if (RodzajTrygonometryczny(S().NrFunkcji) && LiczbaWykresow->Indeks() != 0) {
      PokazKomunikat(KomunikatTrygWykresy);
      LiczbaWykresow->UstawIndeks(0);
    }
    if (LiczbaWykresow->Indeks() == 0)
      R().IleWykresow = IleWykresowT::jeden;
    else if (LiczbaWykresow->Indeks() == 1)
      R().IleWykresow = IleWykresowT::kilka;
  });
}

void TFRobocza::OdswiezWspolczynniki() {
  const int k = S().NrFunkcji;
  if (RodzajTrygonometryczny(k)) {
    PokazKomunikat(KomunikatTrygWartosci);
    WartAB->UstawIndeks(-1);
    return;
  }
  // Only the values of the used tables; headers and colours stay.
  TOpisWspolczynnikow ws = WypelnijWspolczynniki(k, WartAB->Indeks(), RekordBiezacy(), S());
  tabele_->Wypelnij(ws, false);
}

void TFRobocza::WartABClick() {
  Chron([&] {
    TStrazZajetosci z(S());
    if (!z.Wzial()) return;
    CzyscXY();
    OdswiezWspolczynniki();
    if (ZapamietujeOpcje(S().NrFunkcji)) M().UstawOpcjeWartosci(S().NrFunkcji, WartAB->Indeks());
  });
}

void TFRobocza::OdswiezSkale() {
  const int k = S().NrFunkcji;
  if (RodzajTrygonometryczny(k)) {
    PokazKomunikat(KomunikatTrygWykresy);
    SkalaOsiOXOY->UstawIndeks(-1);
    return;
  }
  TOpisSkali sk = WypelnijSkale(k, SkalaOsiOXOY->Indeks(), RekordBiezacy(), S());
  granice_->Wpisz(sk.Teksty);
}

void TFRobocza::SkalaOsiOXOYClick() {
  Chron([&] {
    TStrazZajetosci z(S());
    if (!z.Wzial()) return;
    CzyscWyniki();
    ZastosujPolaWynikow(false);
    OdswiezSkale();
    if (ZapamietujeOpcje(S().NrFunkcji)) M().UstawOpcjeSkali(S().NrFunkcji, SkalaOsiOXOY->Indeks());
    PrzerysujPoZmianieOpcji(&TStanRoboczy::ZmianaSkali);
  });
}

void TFRobocza::SprawdzPodzialke() {
  const int k = S().NrFunkcji;
  if (RodzajTrygonometryczny(k)) {
    PokazKomunikat(KomunikatTrygWykresy);
    Podzialka->UstawIndeks(-1);
  } else if (RodzajPodzialkiJednakowej(k) && Podzialka->Indeks() == 0) {
    PokazKomunikat(KomunikatOkrag);
    Podzialka->UstawIndeks(1);
  }
}

void TFRobocza::PodzialkaClick() {
  Chron([&] {
    TStrazZajetosci z(S());
    if (!z.Wzial()) return;
    CzyscWyniki();
    ZastosujPolaWynikow(false);
    SprawdzPodzialke();
    PrzerysujPoZmianieOpcji(&TStanRoboczy::ZmianaPodzialki);
  });
}

void TFRobocza::PrzerysujPoZmianieOpcji(TakNie TStanRoboczy::*flaga) {
  const int k = S().NrFunkcji;
  if (fazaAktywacji_ != FazaT::koniec || S().FazaWyboru != FazaT::koniec || RodzajTrygonometryczny(k)) return;
  UstawSkaleZPol(k);
  if (app_.Skala().BladSkali != TakNie::nie) {
    PokazKomunikat(KomunikatZlaSkala);
    return;
  }
  // The flag makes the drawing clear the area first; it never outlives the
  // redraw, also when a label bitmap fails to load.
  struct Flaga {
    TakNie& f;
    ~Flaga() { f = TakNie::nie; }
  } f{R().*flaga};
  f.f = TakNie::tak;
  RysujUklad(S(), R(), app_.Skala(), Obszar());
  S().UkladNarysowany = TakNie::tak;
  S().Przesuniety = TakNie::nie;
  S().WybraneA = S().WybraneB = S().WybraneC = BrakWartosci;
  R().LicznikWykresow = 0;
}

// --- Tempo -------------------------------------------------------------------

void TFRobocza::TempoEChange() {
  Chron([&] {
    R().Opoznienie = OpoznienieTempa(TempoE->Pozycja(), R().Opoznienie);
    M().UstawTempo(S().NrFunkcji, TempoE->Pozycja());
  });
}

// --- Buttons -----------------------------------------------------------------

void TFRobocza::CzyscMouseDown(Qt::MouseButton przycisk) {
  Chron([&] {
    TStrazZajetosci z(S());
    if (!z.Wzial()) return;
    if (przycisk == Qt::LeftButton) {
      CzyscXY();
      CzyscObszar(S(), R(), Obszar());
      OpiszRysunek();
      // The values of the erased graph go with it: the fields show what they
      // showed before the first graph.
      CzyscWyniki();
      ZastosujPolaWynikow(true);
      ZastosujPolaWynikow(false);
    } else if (przycisk == Qt::RightButton) {
      app_.PokazPomoc(QStringLiteral("FInfCzysc"));
    }
  });
}

void TFRobocza::ZadaniaMouseDown(Qt::MouseButton przycisk) {
  Chron([&] {
    TStrazZajetosci z(S());
    if (!z.Wzial() || przycisk != Qt::LeftButton) return;
    CzyscXY();
    app_.PokazZadania();
  });
}

void TFRobocza::TestMouseDown(Qt::MouseButton przycisk) {
  Chron([&] {
    TStrazZajetosci z(S());
    if (!z.Wzial() || przycisk != Qt::LeftButton) return;
    CzyscXY();
    app_.PokazTest();
  });
}

void TFRobocza::ZamknijMouseDown(Qt::MouseButton przycisk) {
  Chron([&] {
    TStrazZajetosci z(S());
    if (!z.Wzial() || przycisk != Qt::LeftButton) return;
    CzyscXY();
    app_.PokazKoniecProgramu();
  });
}

void TFRobocza::RysWykresMouseDown(Qt::MouseButton przycisk) {
  Chron([&] {
    if (S().Zajety != TakNie::nie) return;
    // The markers of the characteristic values start afresh with every press (graphs' side).
    znaczniki_.JestDlaZera = znaczniki_.JestZerowe1 = znaczniki_.JestZerowe2 = TakNie::nie;
    if (przycisk != Qt::LeftButton) return;
    TStrazZajetosci z(S());
    R().PrzerwijRysowanie = false;
    if (RodzajTrygonometryczny(S().NrFunkcji)) {
      przeksztalcenia_->Zapomnij();
      // Every left press runs the whole presentation; the axis limits play no part.
      // The fields are narrower than the numbers: they show the beginning.
      auto piszWyniki = [this](const TWynikiPrezentacji& w) { wyniki_->Wpisz(w); };
      OpiszRysunek(WzorRodzaju(QStringLiteral("Wykres funkcji %1, prezentacja trwa")));
      PrezentacjaTryg(
          S(), R(),
          {Obszar(), piszWyniki, [okno = QPointer<QWidget>(this)] { return okno && okno->isVisible(); },
           [this](const QString& t) { PokazOdczyt(t); }});
      OpiszRysunek(R().PrzerwijRysowanie || !isVisible()
                       ? QString()
                       : WzorRodzaju(QString::fromUtf8("Wykres funkcji %1, prezentacja zakończona")));
    } else {
      CzyscXY();
      // The first press draws the axes; later presses (outside edit mode) the
      // next graph of the picked coefficients.
      RysujAlgebraicznie();
      if (S().UkladNarysowany == TakNie::tak)
        OpiszRysunek(WzorRodzaju(R().LicznikWykresow > 0
                                     ? QStringLiteral("Wykres funkcji %1")
                                     : QString::fromUtf8("Układ współrzędnych dla funkcji %1")));
    }
  });
  // Whatever happened above (a failed drawing included), the mode follows the group.
  Chron([&] {
    if (LiczbaWykresow->Indeks() == 0)
      R().IleWykresow = IleWykresowT::jeden;
    else if (LiczbaWykresow->Indeks() == 1)
      R().IleWykresow = IleWykresowT::kilka;
  });
}

void TFRobocza::StrzalkaMouseDown(TPrzyciskMyszy* strzalka, Qt::MouseButton przycisk) {
  Chron([&] {
    TStrazZajetosci z(S());
    if (!z.Wzial()) return;
    if (przycisk == Qt::RightButton) {
      const char* pomoc = strzalka == WLewo1    ? "FInfWLewo"
                          : strzalka == WPrawo1 ? "FInfWPrawo"
                          : strzalka == WGore1  ? "FInfWGore"
                                                : "FInfWDol";
      app_.PokazPomoc(QString::fromLatin1(pomoc));
    } else if (przycisk == Qt::LeftButton) {
      R().PrzerwijRysowanie = false;
      CzyscXY();
      if (RodzajPrzesuwalny(S().NrFunkcji))
        Przesun(strzalka == WLewo1    ? TKierunek::lewo
                : strzalka == WPrawo1 ? TKierunek::prawo
                : strzalka == WGore1  ? TKierunek::gora
                                      : TKierunek::dol);
    }
  });
}

void TFRobocza::PWartosciABCPopup() {
  Chron([&] { app_.PokazPomoc(QStringLiteral("FInfWartosciABC")); });
}
void TFRobocza::PSkalaOsiPopup() {
  Chron([&] { app_.PokazPomoc(QStringLiteral("FInfSkalaOsi")); });
}
void TFRobocza::PPodzialkaOsiPopup() {
  Chron([&] { app_.PokazPomoc(QStringLiteral("FInfPodzialkaOsi")); });
}

// --- Closing -----------------------------------------------------------------

void TFRobocza::FormClose() {
  // A drawing still running stops at its next frame instead of going on
  // into the hidden window (or into the window opened again meanwhile).
  R().PrzerwijRysowanie = true;
  PrzerwijPauze();
  Chron([&] {
    CzyscObszar(S(), R(), Obszar());
    OpiszRysunek();
  });
  // The title window must enable its buttons again whatever happened above.
  S().RoboczaZamknieta = TakNie::tak;
}

}  // namespace grafinka
