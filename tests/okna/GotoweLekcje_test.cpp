// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons shipped in lekcje/: each file reads, holds only what the
// settings file's code page can store, and imports into a fresh settings
// file; the real tasks and test windows then show every lesson exactly as
// stored, so saving it back from a window changes no byte. And the new
// settings file of a first start, which holds them all.

#include <QPlainTextDocumentLayout>
#include <QPushButton>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Robocza_test.h"
#include "app/KatalogRoboczy.h"
#include "app/Panel.h"
#include "lessons/LamanieTekstu.h"
#include "lessons/PoleHasla.h"
#include "lessons/ULiniowaZadania.h"
#include "lessons/UTest.h"
#include "settings/Lekcja.h"

namespace grafinka::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t OdLekcji = 364, DoLekcji = 38064;  // Zadania and Pytania inside a record
const int Trygonometryczne[] = {5, 6, 7, 8};

std::string Tresc(const fs::path& plik) {
  std::ifstream f(plik, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Empty when the files are equal, else where they first differ (a byte dump
// of a whole settings file helps no one).
std::string Roznica(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  if (a == b) return {};
  if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
  const std::size_t i =
      static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
  return "first difference in record " + std::to_string(i / RozmiarRekordu + 1) + " at offset " +
         std::to_string(i % RozmiarRekordu);
}

std::vector<std::string> Utf8(const QStringList& l) {
  std::vector<std::string> w;
  for (const QString& s : l) w.push_back(s.toStdString());
  return w;
}

// Texts readable in a failure message.
std::vector<std::string> Utf8(const std::array<TTekst<250>, 100>& zadania) {
  std::vector<std::string> w;
  for (const auto& z : zadania) w.push_back(z.Utf8());
  return w;
}
std::vector<std::string> Utf8(const std::array<TPytanie, 10>& pytania) {
  std::vector<std::string> w;
  for (const TPytanie& p : pytania) {
    std::string t = p.Tresc.Utf8();
    for (const auto& o : p.Odpowiedzi) t += " | " + o.Utf8();
    w.push_back(t + " | " + std::to_string(p.NrDobrej));
  }
  return w;
}

std::vector<std::string> Linie(const std::string& tekst) {
  std::vector<std::string> w;
  std::istringstream s(tekst);
  for (std::string l; std::getline(s, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    w.push_back(l);
  }
  return w;
}

// The files a first start imports (lekcje/[0-9]*.txt), in the order of their names.
std::vector<fs::path> PlikiLekcji() {
  std::vector<fs::path> w;
  for (const auto& e : fs::directory_iterator(fs::path(GRAFINKA_ZRODLA) / "lekcje")) {
    const std::string n = e.path().filename().string();
    if (e.is_regular_file() && !n.empty() && n[0] >= '0' && n[0] <= '9' && n.size() > 4 &&
        n.substr(n.size() - 4) == ".txt")
      w.push_back(e.path());
  }
  std::sort(w.begin(), w.end());
  return w;
}

struct GotowaLekcja {
  fs::path plik;
  TLekcja lekcja;
  std::vector<int> linieZadan;  // line of the file holding each task line
};

// Every shipped lesson by kind. A file that does not read is left out here
// and reported by the test that reads the files.
const std::map<int, GotowaLekcja>& GotoweLekcje() {
  static const std::map<int, GotowaLekcja> lekcje = [] {
    std::map<int, GotowaLekcja> w;
    for (const fs::path& p : PlikiLekcji()) {
      const std::string tekst = Tresc(p);
      std::vector<TLekcja> l;
      try {
        l = CzytajLekcje(tekst, p.filename().string());
      } catch (const ELekcja&) {
        continue;
      }
      const std::vector<std::string> linie = Linie(tekst);
      for (TLekcja& t : l) {
        GotowaLekcja g{p, t, {}};
        std::size_t z = static_cast<std::size_t>(t.Linia);
        while (z < linie.size() && linie[z] != "--- ZADANIA ---") ++z;
        for (std::size_t j = 0; j < t.Zadania.size(); ++j)
          g.linieZadan.push_back(static_cast<int>(z + 2 + j));
        w.emplace(t.Rodzaj, std::move(g));
      }
    }
    return w;
  }();
  return lekcje;
}

std::vector<int> RodzajeZLekcja() {
  std::vector<int> w;
  for (const auto& [k, l] : GotoweLekcje()) w.push_back(k);
  return w;
}

TEST(GotoweLekcje, PlikiCzytajaSieIKazdyRodzajTrygonometrycznyMaJednaLekcje) {
  const std::vector<fs::path> pliki = PlikiLekcji();
  std::map<int, std::string> gdzie;
  for (const fs::path& p : pliki) {
    SCOPED_TRACE(p.filename().string());
    std::vector<TLekcja> lekcje;
    try {
      lekcje = CzytajLekcje(Tresc(p), p.filename().string());
    } catch (const ELekcja& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    EXPECT_FALSE(lekcje.empty());
    for (const TLekcja& l : lekcje) {
      // A second lesson of a kind would silently replace the first one at import.
      const auto [it, nowy] = gdzie.emplace(l.Rodzaj, p.filename().string());
      EXPECT_TRUE(nowy) << "kind " << l.Rodzaj << " also in " << it->second;
    }
  }
  for (int k : Trygonometryczne) EXPECT_TRUE(gdzie.count(k)) << "no lesson of kind " << k;
}

// Per kind: a tasks text with numbered tasks and answers, and a test of ten
// full questions, each with four different answers and one right one.
TEST(GotoweLekcje, KazdaLekcjaMaZadaniaZOdpowiedziamiIDziesiecPelnychPytan) {
  ASSERT_FALSE(GotoweLekcje().empty());
  for (const auto& [k, g] : GotoweLekcje()) {
    SCOPED_TRACE(g.plik.filename().string() + ", kind " + std::to_string(k));
    const TLekcja& l = g.lekcja;
    int zadan = 0;
    bool odpowiedzi = false;
    for (const auto& z : l.Zadania) {
      const std::string t = z.Utf8();
      if (t == "ODPOWIEDZI") odpowiedzi = true;
      const std::string numer = "Zadanie " + std::to_string(zadan + 1) + " ";
      if (!odpowiedzi && t.rfind(numer, 0) == 0) ++zadan;
    }
    EXPECT_GE(zadan, 6) << "tasks numbered 1, 2, ... in order";
    EXPECT_LE(zadan, 10);
    EXPECT_TRUE(odpowiedzi) << "a line ODPOWIEDZI before the answers";

    for (int q = 0; q < 10; ++q) {
      SCOPED_TRACE("question " + std::to_string(q + 1));
      const TPytanie& p = l.Pytania[q];
      EXPECT_NE(p.Tresc.Dlugosc, 0);
      EXPECT_GE(p.NrDobrej, 1);
      EXPECT_LE(p.NrDobrej, 4);
      std::set<std::string> rozne;
      for (const auto& o : p.Odpowiedzi) {
        EXPECT_NE(o.Dlugosc, 0);
        rozne.insert(o.Utf8());
      }
      EXPECT_EQ(rozne.size(), 4u) << "two answers alike would both be right or both wrong";
    }
  }
}

// Checked with Qt's own converters, independent of the settings layer's.
TEST(GotoweLekcje, KazdyZnakJestWUtf8IIstniejeWWindows1250) {
  const std::vector<fs::path> pliki = PlikiLekcji();
  ASSERT_FALSE(pliki.empty());
  for (const fs::path& p : pliki) {
    const std::vector<std::string> linie = Linie(Tresc(p));
    for (std::size_t n = 0; n < linie.size(); ++n) {
      const std::string gdzie = p.filename().string() + ":" + std::to_string(n + 1);
      QStringDecoder utf8(QStringDecoder::Utf8);
      const QString l = utf8(QByteArrayView(linie[n].data(), qsizetype(linie[n].size())));
      if (utf8.hasError()) {
        ADD_FAILURE() << gdzie << ": not UTF-8";
        continue;
      }
      for (int i = 0; i < l.size(); ++i) {
        const QChar c = l[i];
        QStringEncoder cp1250("windows-1250");
        const QByteArray b = cp1250(QString(c));
        EXPECT_FALSE(cp1250.hasError() || c.isSurrogate())
            << gdzie << ": character " << i + 1 << " \"" << QString(c).toStdString()
            << "\" is not in Windows-1250";
        // A tab or another control character shows differently in each box.
        EXPECT_FALSE(c.category() == QChar::Other_Control) << gdzie << ": control character " << i + 1;
        if (!cp1250.hasError()) {
          EXPECT_EQ(QString(QStringDecoder("windows-1250")(b)), QString(c)) << gdzie;
        }
      }
    }
  }
}

using Wynik = TWynikNarzedzia;

// A teacher's way with the tool (utworz, then importuj of each lesson) and a
// first start of the program make the same file.
TEST(GotoweLekcje, PierwszyStartTworzyPlikZLekcjamiIPustymHaslem) {
  ASSERT_TRUE(fs::exists(GRAFINKA_BUDOWA "/grafinka-plik")) << "build the target grafinka-plik";

  KatalogTymczasowy kat;
  TMagazynUstawien("Domyslny.rob").ZerujPlik();
  const auto domyslny = CzytajBajty("Domyslny.rob");

  Wynik w = UruchomGrafinkaPlik({"utworz", "Ustawienia.rob"});
  ASSERT_EQ(w.kod, 0) << w.bledy;
  for (const fs::path& p : PlikiLekcji()) {
    SCOPED_TRACE(p.filename().string());
    w = UruchomGrafinkaPlik({"importuj", "Ustawienia.rob", p.string()});
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.bledy, "");
    std::vector<TLekcja> l;
    try {
      l = CzytajLekcje(Tresc(p), p.string());
    } catch (const ELekcja& e) {
      ADD_FAILURE() << e.what();
    }
    std::string rodzaje;
    for (const TLekcja& t : l) rodzaje += (rodzaje.empty() ? "" : ", ") + std::to_string(t.Rodzaj);
    EXPECT_EQ(w.wyjscie, "Zaimportowano do Ustawienia.rob lekcje rodzajów: " + rodzaje + ".\n");
  }

  const auto plik = CzytajBajty("Ustawienia.rob");
  ASSERT_EQ(plik.size(), domyslny.size());
  EXPECT_EQ(TMagazynUstawien("Ustawienia.rob").WczytajHaslo(), "");
  TMagazynUstawien m("Ustawienia.rob");
  m.WczytajWszystkie();
  for (int k = 1; k <= LiczbaRodzajow; ++k) {
    SCOPED_TRACE("kind " + std::to_string(k));
    const std::size_t od = static_cast<std::size_t>(k - 1) * RozmiarRekordu;
    // Kinds without a shipped lesson (today the algebraic ones) keep every default byte.
    const auto g = GotoweLekcje().find(k);
    if (k >= 5 && k <= 8) {
      EXPECT_NE(g, GotoweLekcje().end());
    }
    for (std::size_t i = 0; i < RozmiarRekordu; ++i) {
      if (g != GotoweLekcje().end() && i >= OdLekcji && i < DoLekcji) continue;
      ASSERT_EQ(plik[od + i], domyslny[od + i]) << "byte " << i << " of the record";
    }
    if (g == GotoweLekcje().end()) continue;
    EXPECT_EQ(Utf8(m.Rekord(k).Zadania), Utf8(g->second.lekcja.Zadania));
    EXPECT_EQ(Utf8(m.Rekord(k).Pytania), Utf8(g->second.lekcja.Pytania));
  }
  // Byte for byte what the settings layer's own import makes of the same lessons.
  std::vector<TLekcja> wszystkie;
  for (const auto& [k, g] : GotoweLekcje()) wszystkie.push_back(g.lekcja);
  TMagazynUstawien oczekiwany("Domyslny.rob");
  ImportujLekcje(oczekiwany, wszystkie);
  EXPECT_EQ(Roznica(plik, CzytajBajty("Domyslny.rob")), "");
  // The build folder holds the lessons and label bitmaps as an installed program does.
  EXPECT_TRUE(PrzygotujKatalogRoboczy("roboczy", GRAFINKA_BUDOWA).utworzonoPlik);
  EXPECT_EQ(Roznica(CzytajBajty("roboczy/Ustawienia.rob"), plik), "");
}

// The real windows of one kind, opened from the working window as a pupil
// opens them, over a fresh settings file into which the lesson was imported.
class LekcjaWOknach : public Robocza, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Robocza::SetUp();
    const auto g = GotoweLekcje().find(GetParam());
    ASSERT_NE(g, GotoweLekcje().end());
    lekcja_ = &g->second;
    TMagazynUstawien m("Ustawienia.rob");
    ImportujLekcje(m, {lekcja_->lekcja});
  }

  const TLekcja& L() const { return lekcja_->lekcja; }
  std::string Gdzie(std::size_t j) const {
    return lekcja_->plik.filename().string() + ":" + std::to_string(lekcja_->linieZadan.at(j));
  }

  // Opens `okno` with the working window's `przycisk`, runs `krok` inside it
  // and closes it with `zamknij` unless the step closed it.
  void WOknie(QDialog& okno, TPrzyciskMyszy* przycisk, QPushButton* zamknij,
              const std::function<void()>& krok) {
    WModalnym m([&](QWidget* w) {
      ASSERT_EQ(w, &okno);
      QApplication::setActiveWindow(w);
      QApplication::processEvents();
      krok();
      if (okno.isVisible()) QTest::mouseClick(zamknij, Qt::LeftButton);
    });
    QTest::mousePress(przycisk, Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
  }
  void WZadaniach(const std::function<void(TFLiniowaZadania&)>& krok) {
    TFLiniowaZadania& z = App().FLiniowaZadania();
    WOknie(z, W().Zadania, z.OKBtn, [&] { krok(z); });
  }
  void WTescie(const std::function<void(TFTest&)>& krok) {
    TFTest& t = App().FTest();
    WOknie(t, W().Test, t.Button1, [&] { krok(t); });
  }
  static void KliknijKomorke(TFTest& t, int wiersz, int kol) {
    const QPoint p = t.PytaniaS->SrodekKomorki(wiersz, kol);
    QTest::mousePress(t.PytaniaS->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(t.PytaniaS->viewport(), Qt::LeftButton, {}, p);
  }

  const GotowaLekcja* lekcja_ = nullptr;
};

TEST_P(LekcjaWOknach, OknoZadanPokazujeKazdaZapisanaLinieJakoJednaIZapisujeJeBezZmian) {
  const int k = GetParam();
  Otworz(k);
  const auto przed = CzytajBajty("Ustawienia.rob");
  WZadaniach([&](TFLiniowaZadania& z) {
    EXPECT_TRUE(z.Memox->isVisible());
    ASSERT_EQ(z.Memox->document()->blockCount(), 100);
    const TParametryLamania p = ParametryPola(*z.Memox);
    EXPECT_EQ(p.SzerokoscWidoku, z.Memox->viewport()->width());
    auto* uklad = qobject_cast<QPlainTextDocumentLayout*>(z.Memox->document()->documentLayout());
    ASSERT_NE(uklad, nullptr);
    QTextBlock b = z.Memox->document()->begin();
    for (std::size_t j = 0; j < L().Zadania.size(); ++j, b = b.next()) {
      const QString zapisana = QString::fromStdString(L().Zadania[j].Utf8());
      EXPECT_EQ(b.text().toStdString(), zapisana.toStdString()) << Gdzie(j);
      // The shared line breaking at the box's real width, and the box's own layout.
      const QStringList pokazane = LamAkapit(zapisana, p);
      EXPECT_EQ(Utf8(pokazane), std::vector<std::string>{zapisana.toStdString()})
          << Gdzie(j) << " wraps into " << pokazane.size() << " lines";
      uklad->ensureBlockLayout(b);
      EXPECT_EQ(b.layout()->lineCount(), 1) << Gdzie(j);
    }
    // The window's own count of shown lines agrees (line by line above).
    const QStringList okna = z.LiniePokazane();
    EXPECT_TRUE(Utf8(okna) == Utf8(L().Zadania)) << okna.size() << " shown lines";
    // Saved without unlocking or any edit.
    QTest::mouseClick(z.Button1, Qt::LeftButton);
  });
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(Roznica(CzytajBajty("Ustawienia.rob"), przed), "")
      << "the window re-wrapped the text it was given";
  EXPECT_TRUE(Utf8(Rekord(k).Zadania) == Utf8(L().Zadania));
}

TEST_P(LekcjaWOknach, TestPrzechodziWlasneSprawdzenieOknaIZapisujeSieBezZmian) {
  const int k = GetParam();
  Otworz(k);
  const auto przed = CzytajBajty("Ustawienia.rob");
  WTescie([&](TFTest& t) {
    EXPECT_EQ(t.Edit2->text().toStdString(), "   10");
    for (int q = 1; q <= 10; ++q) {
      SCOPED_TRACE("question " + std::to_string(q));
      const TPytanie& p = L().Pytania[q - 1];
      const int w = WierszPytania(q);
      EXPECT_EQ(t.PytaniaS->Tekst(w, 0).toStdString(), p.Tresc.Utf8());
      for (int o = 1; o <= 4; ++o)
        EXPECT_EQ(t.PytaniaS->Tekst(w + o, 0).toStdString(), p.Odpowiedzi[o - 1].Utf8());
    }
    // The teacher's way in: the empty password of a new file, then the right answers shown.
    QTest::mouseClick(t.BEdytuj, Qt::LeftButton);
    ASSERT_TRUE(t.EHaslo->hasFocus());
    while (!t.EHaslo->text().isEmpty()) Klawisz(Qt::Key_Backspace);
    QTest::mouseClick(t.Button3, Qt::LeftButton);
    ASSERT_EQ(t.Edycja, TakNie::tak);
    ASSERT_TRUE(t.Informacja->isVisible());
    QTest::mouseClick(t.Button8, Qt::LeftButton);
    for (int w = 0; w < WierszeTestu; ++w) {
      const int q = w / 5 + 1;
      const bool dobra = !JestWierszemPytania(w) && w - WierszPytania(q) == L().Pytania[q - 1].NrDobrej;
      EXPECT_EQ(t.PytaniaS->Tekst(w, 1).toStdString(), dobra ? " X" : "") << "row " << w;
    }
    // ZAPISZ runs the window's check of the entries before it writes anything.
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    EXPECT_EQ(t.Poprawny, TakNie::tak);
    EXPECT_FALSE(t.Uwaga3->isVisible());
  });
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(Roznica(CzytajBajty("Ustawienia.rob"), przed), "") << "saving from the window changed the test";
  EXPECT_TRUE(Utf8(Rekord(k).Pytania) == Utf8(L().Pytania));

  // A pupil who marks every right answer gets all ten points.
  WTescie([&](TFTest& t) {
    for (int q = 1; q <= 10; ++q) KliknijKomorke(t, WierszPytania(q) + L().Pytania[q - 1].NrDobrej, 1);
    EXPECT_FALSE(t.Uwaga1->isVisible());
    QTest::mouseClick(t.Button2, Qt::LeftButton);
    EXPECT_FALSE(t.Ostrzezenie->isVisible());
    EXPECT_EQ(t.Wynik->text().toStdString(), "   10");
  });
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Gotowe, LekcjaWOknach, ::testing::ValuesIn(RodzajeZLekcja()),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "Rodzaj" + std::to_string(i.param);
                         });

}  // namespace
}  // namespace grafinka::test
