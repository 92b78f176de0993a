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

// Judges one character, not the whole text: "1,,2" gets through key by key, and only CzytajLiczbe
// decides whether it is a number. A dot is refused, as the decimal sign is the comma.
bool ZnakLiczby(QChar c) {
  return c == QChar(Backspace) || c == QChar(Enter) || c == u',' || c == u'-' || (c >= u'0' && c <= u'9');
}

// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z: the field's own editing, no typed
// character (a paste still brings its text through the filter).
bool SkrotEdycji(QChar c) {
  // Each code is the letter's place in the alphabet: C is the 3rd, so 0x03; V the 22nd, so 0x16.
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

}  // namespace

// --- Edit mode ---------------------------------------------------------------

void TFRobocza::WylaczEdycje() {
  tabele_->UstawEdycje(false);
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
  tabele_->UstawEdycje(true, rodzaj);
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
      // The next draw press then starts with the axes again, using the limits as edited; graphs
      // wait until edit mode ends.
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
  poleDostepne_ = TakNie::tak;
  const int k = S().NrFunkcji;
  if (RodzajTrygonometryczny(k)) return;
  if (auto* t = qobject_cast<TabelaWartosci*>(kontrolka)) {
    if (TTabeleWspolczynnikow::RodzajUzywaTabeli(k, tabele_->NrTabeli(t)) && WartAB->Indeks() != 0) {
      PokazKomunikat(KomunikatNajpierwMoje);
      poleDostepne_ = TakNie::nie;
    }
    return;
  }
  if (SkalaOsiOXOY->Indeks() != 0) {
    PokazKomunikat(KomunikatNajpierwMoja);
    poleDostepne_ = TakNie::nie;
  }
}

void TFRobocza::SprawdzZnak(QChar znak) {
  // Only ever raises the verdict. The caller must set ZnakDozwolony to nie first, or a refused key
  // would inherit the previous key's tak.
  if (ZnakLiczby(znak) || SkrotEdycji(znak))
    S().ZnakDozwolony = TakNie::tak;
  else if (!Ucieczka(znak))
    PokazKomunikat(KomunikatFiltr);
}

void TFRobocza::OddajFokus(QWidget* poprzedni, TakNie dostep) {
  if (!poprzedni) return;
  QWidget* cel = nullptr;
  for (PoleEdycji* f : {granice_->XminE, granice_->XmaxE, granice_->YminE, granice_->YmaxE, WartXE})
    if (poprzedni == f) cel = f;
  for (TabelaWartosci* t : tabele_->Tabele())
    if (poprzedni == t || t->isAncestorOf(poprzedni)) cel = t;
  if (!cel || !cel->isVisible() || !cel->isEnabled()) return;
  // Without a window manager the keys still reach that control after the
  // message; now the focus does too, and its keys count as before.
  fokusWraca_ = true;
  struct Koniec {
    bool& f;
    ~Koniec() { f = false; }
  } koniec{fokusWraca_};
  poleDostepne_ = dostep;
  cel->setFocus(Qt::OtherFocusReason);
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
  // Works apart from ZnakDozwolony and PoleDostepne, so x can be typed in any mode and with either
  // option.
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
  // Runs after every release, whatever the key, so a pasted x is calculated as well.
  Chron([&] { ObliczY(S().NrFunkcji); });
}

bool TFRobocza::WartYEKeyPress(QChar znak) {
  // Selecting and copying the value work; the field stays read-only.
  if (SkrotEdycji(znak)) return true;
  Chron([&] {
    if (znak == QChar(Enter)) WartXE->setFocus(Qt::OtherFocusReason);
  });
  // Enter only moves the focus back to x; like other keys it never reaches the field.
  return false;
}

void TFRobocza::ObliczY(int rodzaj) {
  const std::optional<TPrzeksztalcenie>& p = przeksztalcenia_->Narysowane();
  if (p && RodzajTrygonometryczny(rodzaj)) {
    WartYE->UstawTekstOdPoczatku(TekstYPrzeksztalcenia(rodzaj, *p, WartXE->text(), S().KatyWStopniach));
    return;
  }
  TWynikKalkulatora w = grafinka::ObliczY(rodzaj, WartXE->text().toStdString(), S().WybraneA, S().WybraneB,
                                          S().WybraneC, S().KatyWStopniach);
  for (const std::string& k : w.Komunikaty) PokazKomunikat(QString::fromStdString(k));
  if (w.ZmienY) WartYE->UstawTekstOdPoczatku(QString::fromStdString(w.TekstY));
}

}  // namespace grafinka
