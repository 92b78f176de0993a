// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing coefficients, edit mode, the entry check, the key filters, reading
// typed values back into the kind's record, saving, and the y-for-x calculator.
#include "formularz/AplikacjaOkien.h"
#include "plot/Kalkulator.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"
#include "ui/GranicaBledow.h"
#include "ui/GrupaOpcji.h"
#include "ui/Komunikat.h"
#include "ui/PoleEdycji.h"
#include "ui/TabelaWartosci.h"
#include "working/Katalog.h"
#include "working/Kontrolki.h"
#include "working/StrazZajetosci.h"
#include "working/URobocza.h"

namespace grafinka {

namespace {

const QString KomunikatFiltr =
    QString::fromUtf8("Możesz wpisać tylko cyfrę lub znaki minus i przecinek oraz użyć Backspace i Enter!");
const QString KomunikatBladLiczby = QString::fromUtf8(TekstBladLiczby);
const QString KomunikatNajpierwMoje = QString::fromUtf8("Najpierw wybierz \"Wartości a, b, c - moje\" !");
const QString KomunikatNajpierwMoja = QString::fromUtf8("Najpierw wybierz \"Skala osi OX i OY - moja\" !");
const QString KomunikatTrygEdycja =
    QString::fromUtf8("W przypadku funkcji trygonometrycznych nie możesz edytować swoich danych !");
const QString KomunikatNajpierwWybierz =
    QString::fromUtf8("Najpierw wybierz \"moje\" - Wartości a, b, c lub \"moja\" - Skala osi OX i OY !");
const QString KomunikatZapisz = QString::fromUtf8(
    "Sprawdź wartości wyznaczające skalę osi ! Zauważono tam błąd i w tej chwili Twoje ustawienia nie "
    "zostały zapisane !");

constexpr char16_t Backspace = 0x08;
constexpr char16_t Enter = ZnakEnter;

bool ZnakLiczby(QChar c) {
  return c == QChar(Backspace) || c == QChar(Enter) || c == u',' || c == u'-' || (c >= u'0' && c <= u'9');
}

// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z: the field's own editing, no typed
// character (a paste still brings its text through the filter).
bool SkrotEdycji(QChar c) {
  switch (c.unicode()) {
    case 0x01:
    case 0x03:
    case 0x16:
    case 0x18:
    case 0x1A:
      return true;
    default:
      return false;
  }
}

// Escape types nothing into a number: it is dropped without a word.
bool Ucieczka(QChar c) { return c.unicode() == 0x1B; }

const QString WypelniaczTabeli = QStringLiteral("   X");

}  // namespace

int TFRobocza::NrTabeli(const TabelaWartosci* t) const { return t == WspA ? 0 : t == WspB ? 1 : 2; }

bool TFRobocza::RodzajUzywaTabeli(int rodzaj, int nrTabeli) const {
  const TRodzajFunkcji* r = OpisRodzaju(rodzaj);
  if (!r) return false;
  return nrTabeli == 0 ? r->UzywaA : nrTabeli == 1 ? r->UzywaB : r->UzywaC;
}

// --- Choosing a value --------------------------------------------------------

void TFRobocza::WspMouseDown(TabelaWartosci* t, Qt::MouseButton przycisk, QPoint pozycja) {
  Chron([&] {
    if (przycisk == Qt::RightButton) {
      static const char* const pomoc[3] = {"FInfWartA", "FInfWartB", "FInfWartC"};
      app_.PokazPomoc(QString::fromLatin1(pomoc[NrTabeli(t)]));
      return;
    }
    if (przycisk != Qt::LeftButton) return;
    CzyscXY();
    const int kol = t->KomorkaPod(pozycja);
    // The header names the coefficient; it is no value to choose.
    if (kol < 1) return;
    const QString tekst = t->Tekst(kol);
    if (tekst.isEmpty() || tekst == WypelniaczTabeli) return;
    // A text that is no number (a lone "-") ends here in the error box.
    const TLiczba w = ZamienNaLiczbe(tekst.toStdString());
    (NrTabeli(t) == 0 ? S().WybraneA : NrTabeli(t) == 1 ? S().WybraneB : S().WybraneC) = w;
  });
}

// --- Edit mode ---------------------------------------------------------------

void TFRobocza::WylaczEdycje() {
  for (TabelaWartosci* t : {WspA, WspB, WspC}) t->UstawEdycje(false);
  granice_->UstawEdycje(false);
}

void TFRobocza::WlaczEdycje(int rodzaj) {
  if (RodzajTrygonometryczny(rodzaj)) {
    PokazKomunikat(KomunikatTrygEdycja);
    WylaczEdycje();
    return;
  }
  if (WartAB->Indeks() != 0 && SkalaOsiOXOY->Indeks() != 0) {
    PokazKomunikat(KomunikatNajpierwWybierz);
    return;
  }
  std::array<TabelaWartosci*, 3> tabele = {WspA, WspB, WspC};
  for (int i = 0; i < 3; ++i) tabele[static_cast<std::size_t>(i)]->UstawEdycje(RodzajUzywaTabeli(rodzaj, i));
  granice_->UstawEdycje(true);
}

void TFRobocza::EdytujMouseDown(Qt::MouseButton przycisk) {
  Chron([&] {
    TStrazZajetosci z(S());
    if (!z.Wzial()) return;
    if (przycisk == Qt::LeftButton) {
      CzyscXY();
      WlaczEdycje(S().NrFunkcji);
      R().TrybEdycji = TakNie::tak;
      S().UkladNarysowany = TakNie::nie;
    } else if (przycisk == Qt::RightButton) {
      app_.PokazPomoc(QStringLiteral("FInfEdit"));
    }
  });
}

void TFRobocza::EditStopMouseDown(Qt::MouseButton przycisk) {
  Chron([&] {
    TStrazZajetosci z(S());
    if (!z.Wzial()) return;
    if (przycisk == Qt::LeftButton) {
      CzyscXY();
      WylaczEdycje();
      R().TrybEdycji = TakNie::nie;
    } else if (przycisk == Qt::RightButton) {
      app_.PokazPomoc(QStringLiteral("FInfEditStop"));
    }
  });
}

// --- Entry check and key filters ----------------------------------------------

void TFRobocza::SprawdzWejscie(QWidget* kontrolka) {
  R().PoleDostepne = TakNie::tak;
  const int k = S().NrFunkcji;
  if (RodzajTrygonometryczny(k)) return;
  if (auto* t = qobject_cast<TabelaWartosci*>(kontrolka)) {
    if (RodzajUzywaTabeli(k, NrTabeli(t)) && WartAB->Indeks() != 0) {
      PokazKomunikat(KomunikatNajpierwMoje);
      R().PoleDostepne = TakNie::nie;
    }
    return;
  }
  if (SkalaOsiOXOY->Indeks() != 0) {
    PokazKomunikat(KomunikatNajpierwMoja);
    R().PoleDostepne = TakNie::nie;
  }
}

void TFRobocza::SprawdzZnak(QChar znak) {
  if (ZnakLiczby(znak) || SkrotEdycji(znak))
    S().ZnakDozwolony = TakNie::tak;
  else if (!Ucieczka(znak))
    PokazKomunikat(KomunikatFiltr);
}

void TFRobocza::WspEnter(TabelaWartosci* t) {
  Chron([&] {
    if (R().TrybEdycji != TakNie::tak || fokusWraca_) return;
    const TakNie dostep = R().PoleDostepne;
    SprawdzWejscie(t);
    if (R().PoleDostepne == TakNie::nie) OddajFokus(t->PoprzedniFokus(), dostep);
  });
}

void TFRobocza::OddajFokus(QWidget* poprzedni, TakNie dostep) {
  if (!poprzedni) return;
  QWidget* cel = nullptr;
  for (PoleEdycji* f : {granice_->XminE, granice_->XmaxE, granice_->YminE, granice_->YmaxE, WartXE})
    if (poprzedni == f) cel = f;
  for (TabelaWartosci* t : {WspA, WspB, WspC})
    if (poprzedni == t || t->isAncestorOf(poprzedni)) cel = t;
  if (!cel || !cel->isVisible() || !cel->isEnabled()) return;
  // Without a window manager the keys still reach that control after the
  // message; now the focus does too, and its keys count as before.
  fokusWraca_ = true;
  struct Koniec {
    bool& f;
    ~Koniec() { f = false; }
  } koniec{fokusWraca_};
  R().PoleDostepne = dostep;
  cel->setFocus(Qt::OtherFocusReason);
}

bool TFRobocza::WspKeyPress(TabelaWartosci* /*t*/, QChar znak) {
  bool przepusc = false;
  Chron([&] {
    CzyscXY();
    if (R().TrybEdycji != TakNie::tak) {
      przepusc = true;
      return;
    }
    S().ZnakDozwolony = TakNie::nie;
    if (R().PoleDostepne == TakNie::nie) return;
    SprawdzZnak(znak);
    przepusc = S().ZnakDozwolony == TakNie::tak;
  });
  return przepusc;
}

void TFRobocza::WspKeyUp(TabelaWartosci* t) {
  Chron([&] {
    if (R().TrybEdycji == TakNie::tak && S().ZnakDozwolony == TakNie::tak)
      CzytajWspolczynniki(t, S().NrFunkcji);
  });
}

// --- Reading typed values ------------------------------------------------------

void TFRobocza::CzytajWspolczynniki(TabelaWartosci* t, int rodzaj) {
  const int nr = NrTabeli(t);
  if (WartAB->Indeks() != 0 || !RodzajUzywaTabeli(rodzaj, nr)) return;
  bool blad = false;
  for (int i = 1; i <= 10 && !blad; ++i) {
    const QString tekst = t->Tekst(i);
    const auto ustaw = [&](TLiczba v) { M().UstawWartosc(rodzaj, nr, i - 1, v); };
    if (tekst == QStringLiteral("-")) continue;
    if (tekst.isEmpty()) {
      ustaw(TLiczba{});
      continue;
    }
    if (auto l = CzytajLiczbe(tekst.toStdString())) {
      ustaw(*l);
    } else {
      ustaw(TLiczba{});
      t->UstawTekst(i, QStringLiteral("0"));
      blad = true;
    }
  }
  if (blad) PokazKomunikat(KomunikatBladLiczby);
}

// --- Saving ------------------------------------------------------------------

void TFRobocza::ZapiszMouseDown(Qt::MouseButton przycisk) {
  Chron([&] {
    if (S().Zajety != TakNie::nie || przycisk != Qt::LeftButton) return;
    if (!app_.ZapisDozwolony()) return;
    TStrazZajetosci z(S());
    CzyscXY();
    const int k = S().NrFunkcji;
    const std::array<std::string, 4> g = granice_->Teksty();
    SprawdzGranice(app_.Skala(), k, g[0], g[1], g[2], g[3]);
    if (app_.Skala().SkalaPoprawna == TakNie::nie) {
      PokazKomunikat(KomunikatZapisz);
      return;
    }
    // Not over a change of these fields that another copy or the tool made
    // since the window loaded them, without asking.
    M().ZapiszPytajac(
        k, M().Wczytane(k), [&] { return M().ZapiszFunkcje(k); },
        [](const std::string& t) { return ZapytajKomunikat(QString::fromStdString(t), OdpowiedziNaZmiane); },
        [&] { WczytajWlasne(k); });
  });
}

// The kind's own values, limits, options and tempo from the file into the
// table and the window; the next press of the draw button starts with the
// coordinate system of those limits.
void TFRobocza::WczytajWlasne(int k) {
  M().Otworz();
  M().CzytajRekord(k);
  M().Zamknij();
  M().PrzyjmijWlasne(k, M().Rekord(0));
  UstawZapamietaneOpcje();
  WypelnijKatalogiem(false);
  S().UkladNarysowany = TakNie::nie;
}

// --- The calculator ----------------------------------------------------------

bool TFRobocza::WartXEKeyPress(QChar znak) {
  bool przepusc = false;
  Chron([&] {
    if (SkrotEdycji(znak)) {
      przepusc = true;
      return;
    }
    if (!ZnakLiczby(znak)) {
      if (!Ucieczka(znak)) PokazKomunikat(KomunikatFiltr);
      return;
    }
    przepusc = true;
    if (znak == QChar(Enter)) WartYE->setFocus(Qt::OtherFocusReason);
  });
  return przepusc;
}

void TFRobocza::WartXEKeyUp() {
  Chron([&] { ObliczY(S().NrFunkcji); });
}

bool TFRobocza::WartYEKeyPress(QChar znak) {
  // Selecting and copying the value work; the field stays read-only.
  if (SkrotEdycji(znak)) return true;
  Chron([&] {
    if (znak == QChar(Enter)) WartXE->setFocus(Qt::OtherFocusReason);
  });
  return false;
}

void TFRobocza::ObliczY(int rodzaj) {
  if (przeksztalcenie_ && RodzajTrygonometryczny(rodzaj)) {
    WartYE->UstawTekstOdPoczatku(
        TekstYPrzeksztalcenia(rodzaj, *przeksztalcenie_, WartXE->text(), S().KatyWStopniach));
    return;
  }
  TWynikKalkulatora w = grafinka::ObliczY(rodzaj, WartXE->text().toStdString(), S().WybraneA, S().WybraneB,
                                          S().WybraneC, S().KatyWStopniach);
  for (const std::string& k : w.Komunikaty) PokazKomunikat(QString::fromStdString(k));
  if (w.ZmienY) WartYE->UstawTekstOdPoczatku(QString::fromStdString(w.TekstY));
}

}  // namespace grafinka
