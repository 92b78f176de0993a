// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/TabeleWspolczynnikow.h"

#include "formularz/AplikacjaOkien.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"
#include "ui/GranicaBledow.h"
#include "ui/GrupaOpcji.h"
#include "ui/Kolory.h"
#include "ui/Komunikat.h"
#include "ui/TabelaWartosci.h"
#include "working/Katalog.h"
#include "working/Kontrolki.h"
#include "working/URobocza.h"

namespace grafinka {

namespace {
// Handles the three coefficient tables: a click chooses a value, typing changes the stored ones. A
// typed character goes first to WspKeyPress, which leaves its verdict in the shared ZnakDozwolony
// flag; on key release WspKeyUp looks at that flag and has the whole table read into the store.
// Cell 0 is a header, so values sit in cells from 1 on. The filler text below marks a cell with
// nothing to choose and is compared exactly, spaces included.
const QString WypelniaczTabeli = QStringLiteral("   X");
}  // namespace

TTabeleWspolczynnikow::TTabeleWspolczynnikow(TFRobocza& okno, TAplikacjaOkien& app)
    : okno_(okno), app_(app) {}

void TTabeleWspolczynnikow::Zbuduj(QWidget* okno) {
  WspA = NowaTabela(okno, 500, 42, 150, "Wartości \"a\"");
  WspB = NowaTabela(okno, 655, 42, 150, "Wartości \"b\"");
  WspC = NowaTabela(okno, 500, 88, 151, "Wartości \"c\"");
  // The tables must be assigned before this loop, since Tabele() copies the pointers as they are
  // at the call.
  for (TabelaWartosci* t : Tabele()) {
    connect(t, &TabelaWartosci::wcisniety, this,
            [this, t](Qt::MouseButton b, QPoint poz) { WspMouseDown(t, b, poz); });
    connect(t, &TabelaWartosci::wejscie, this, [this, t] { WspEnter(t); });
    connect(t, &TabelaWartosci::klawiszPuszczony, this, [this, t](int) { WspKeyUp(t); });
    t->UstawFiltr([this, t](QChar c) { return WspKeyPress(t, c); });
  }
}

int TTabeleWspolczynnikow::NrTabeli(const TabelaWartosci* t) const {
  // Whatever is neither WspA nor WspB counts as c, so pass only one of the three tables.
  return t == WspA ? 0 : t == WspB ? 1 : 2;
}

bool TTabeleWspolczynnikow::RodzajUzywaTabeli(int rodzaj, int nrTabeli) {
  const TRodzajFunkcji* r = OpisRodzaju(rodzaj);
  // A number that is no kind uses no table, so callers need not check it first.
  if (!r) return false;
  return nrTabeli == 0 ? r->UzywaA : nrTabeli == 1 ? r->UzywaB : r->UzywaC;
}

void TTabeleWspolczynnikow::Wypelnij(const TOpisWspolczynnikow& ws, bool wszystkie) {
  const std::array<TabelaWartosci*, 3> tabele = Tabele();
  for (std::size_t t = 0; t < tabele.size(); ++t) {
    // A full fill sets colours and cells in each table, used or not, header included. A partial
    // one skips unused tables and starts at cell 1, leaving headers and colours as they are.
    if (wszystkie) {
      tabele[t]->UstawKolorKomorek(QColor(kolor::podpowiedz), ws.Tabele[t].Kolor);
    } else if (!ws.Tabele[t].Uzywana) {
      continue;
    }
    for (int c = wszystkie ? 0 : 1; c < TabelaWartosci::LiczbaKolumn; ++c)
      tabele[t]->UstawTekst(c, ws.Tabele[t].Komorki[static_cast<std::size_t>(c)]);
  }
}

void TTabeleWspolczynnikow::UstawEdycje(bool wlaczona, int rodzaj) {
  const std::array<TabelaWartosci*, 3> tabele = Tabele();
  for (int i = 0; i < 3; ++i)
    tabele[static_cast<std::size_t>(i)]->UstawEdycje(wlaczona && RodzajUzywaTabeli(rodzaj, i));
}

// --- Choosing a value --------------------------------------------------------

void TTabeleWspolczynnikow::WspMouseDown(TabelaWartosci* t, Qt::MouseButton przycisk, QPoint pozycja) {
  Chron([&] {
    if (przycisk == Qt::RightButton) {
      static const char* const pomoc[3] = {"FInfWartA", "FInfWartB", "FInfWartC"};
      app_.PokazPomoc(QString::fromLatin1(pomoc[NrTabeli(t)]));
      return;
    }
    if (przycisk != Qt::LeftButton) return;
    // Runs before the cell is looked at, so a left click on the header or an empty cell gets this
    // far too.
    okno_.CzyscXY();
    const int kol = t->KomorkaPod(pozycja);
    // The header names the coefficient; it is no value to choose.
    if (kol < 1) return;
    const QString tekst = t->Tekst(kol);
    if (tekst.isEmpty() || tekst == WypelniaczTabeli) return;
    // A text that is no number (a lone "-") ends here in the error box.
    const TLiczba w = ZamienNaLiczbe(tekst.toStdString());
    // Reached only once the text has become a number, so a failed conversion leaves the earlier
    // choice standing.
    TStan& s = app_.Stan();
    (NrTabeli(t) == 0 ? s.WybraneA : NrTabeli(t) == 1 ? s.WybraneB : s.WybraneC) = w;
  });
}

// --- Entry and keys ------------------------------------------------------------

void TTabeleWspolczynnikow::WspEnter(TabelaWartosci* t) {
  Chron([&] {
    TStanRoboczy& r = app_.StanRoboczy();
    // Handing the focus back can itself enter a table; fokusWraca_ stops that entry from being
    // checked again.
    if (r.TrybEdycji != TakNie::tak || okno_.fokusWraca_) return;
    // SprawdzWejscie answers through this same member, so the value from before the check is saved
    // for OddajFokus.
    const TakNie dostep = okno_.poleDostepne_;
    okno_.SprawdzWejscie(t);
    if (okno_.poleDostepne_ == TakNie::nie) okno_.OddajFokus(t->PoprzedniFokus(), dostep);
  });
}

bool TTabeleWspolczynnikow::WspKeyPress(TabelaWartosci* /*t*/, QChar znak) {
  bool przepusc = false;
  Chron([&] {
    TStan& s = app_.Stan();
    const TStanRoboczy& r = app_.StanRoboczy();
    okno_.CzyscXY();
    // Outside edit mode the character is passed on unjudged, and ZnakDozwolony keeps its old
    // value.
    if (r.TrybEdycji != TakNie::tak) {
      przepusc = true;
      return;
    }
    // Refused until SprawdzZnak allows it. With the field not accessible the flag stays at "nie",
    // so the key release reads nothing either.
    s.ZnakDozwolony = TakNie::nie;
    if (okno_.poleDostepne_ == TakNie::nie) return;
    okno_.SprawdzZnak(znak);
    przepusc = s.ZnakDozwolony == TakNie::tak;
  });
  return przepusc;
}

void TTabeleWspolczynnikow::WspKeyUp(TabelaWartosci* t) {
  Chron([&] {
    // The flag still holds the verdict on the last character judged, so releasing a key that types
    // nothing may read the table once more.
    if (app_.StanRoboczy().TrybEdycji == TakNie::tak && app_.Stan().ZnakDozwolony == TakNie::tak)
      CzytajWspolczynniki(t, app_.Stan().NrFunkcji);
  });
}

// --- Reading typed values ------------------------------------------------------

void TTabeleWspolczynnikow::CzytajWspolczynniki(TabelaWartosci* t, int rodzaj) {
  const int nr = NrTabeli(t);
  // Typed values count only with the first option of WartAB, "moje", and only in a table the kind
  // uses.
  if (okno_.WartAB->Indeks() != 0 || !RodzajUzywaTabeli(rodzaj, nr)) return;
  bool blad = false;
  // Cell i is stored at index i - 1: cell 3 goes to index 2. The first error ends the loop, so
  // later cells are not read.
  for (int i = 1; i <= 10 && !blad; ++i) {
    const std::optional<TLiczba> v = CzytajWpisana(t->Tekst(i), blad);
    // A cell that gives no value is skipped, and what is stored for it stays.
    if (!v) continue;
    app_.Magazyn().UstawWartosc(rodzaj, nr, i - 1, *v);
    // An error may come together with a value: that value has been stored, and the cell now shows
    // 0.
    if (blad) t->UstawTekst(i, QStringLiteral("0"));
  }
  if (blad) PokazKomunikat(QString::fromUtf8(TekstBladLiczby));
}

}  // namespace grafinka
