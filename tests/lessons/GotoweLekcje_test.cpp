// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons shipped in lekcje/: each file reads, holds only what the
// settings file's code page can store, and imports into a fresh settings
// file; the real tasks and test windows then show every lesson exactly as
// stored, so saving it back from a window changes no byte. Their content as a
// teacher checks it: answer keys, typography, the values they say the
// calculator shows, and the spelling (with the help and About texts). And the
// new settings file of a first start, which holds them all.

#include <QPlainTextDocumentLayout>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "app/KatalogRoboczy.h"
#include "app/help/TekstyPomocy.h"
#include "formularz/Panel.h"
#include "lessons/LamanieTekstu.h"
#include "lessons/PoleHasla.h"
#include "lessons/ULiniowaZadania.h"
#include "lessons/UTest.h"
#include "plot/Kalkulator.h"
#include "plot/Przeksztalcenia.h"
#include "settings/Lekcja.h"
#include "wspolne/Robocza.h"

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
#ifdef _WIN32
  GTEST_SKIP() << "the check uses Qt's ICU Windows-1250 codec, which Qt for Windows is built without (the "
                  "program has its own table)";
#else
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
#endif
}

// Every text of a lesson as the windows show it, with where it comes from.
struct TTekstLekcji {
  QString tekst;
  std::string gdzie;
};
std::vector<TTekstLekcji> TekstyLekcji(const GotowaLekcja& g) {
  std::vector<TTekstLekcji> w;
  const std::string plik = g.plik.filename().string();
  for (std::size_t j = 0; j < g.lekcja.Zadania.size(); ++j)
    w.push_back(
        {QString::fromStdString(g.lekcja.Zadania[j].Utf8()), plik + ":" + std::to_string(g.linieZadan[j])});
  for (int q = 0; q < 10; ++q) {
    const TPytanie& p = g.lekcja.Pytania[static_cast<std::size_t>(q)];
    const std::string gdzie = plik + ", question " + std::to_string(q + 1);
    w.push_back({QString::fromStdString(p.Tresc.Utf8()), gdzie});
    for (const auto& o : p.Odpowiedzi) w.push_back({QString::fromStdString(o.Utf8()), gdzie});
  }
  return w;
}

std::string Klucz(const TLekcja& l) {
  std::string k;
  for (const TPytanie& p : l.Pytania)
    k += p.NrDobrej >= 1 && p.NrDobrej <= 4 ? char('A' + p.NrDobrej - 1) : '?';
  return k;
}

// The rule of lekcje/README.md: a pupil must not be able to tell the right
// letters from their pattern, nor one test's key from another's.
TEST(GotoweLekcje, KluczOdpowiedziNieMaWzoru) {
  ASSERT_FALSE(GotoweLekcje().empty());
  std::vector<std::pair<int, std::string>> klucze;
  for (const auto& [k, g] : GotoweLekcje()) {
    const std::string klucz = Klucz(g.lekcja);
    SCOPED_TRACE(g.plik.filename().string() + ", key " + klucz);
    for (char litera : std::string("ABCD")) {
      const auto ile = std::count(klucz.begin(), klucz.end(), litera);
      EXPECT_TRUE(ile == 2 || ile == 3) << litera << " is right " << ile << " times";
    }
    for (std::size_t od : {0u, 4u}) {
      const std::string czworka = klucz.substr(od, 4);
      EXPECT_NE(std::set<char>(czworka.begin(), czworka.end()).size(), 4u)
          << "questions " << od + 1 << "-" << od + 4 << " use each letter once";
    }
    klucze.emplace_back(k, klucz);
  }
  for (std::size_t i = 0; i < klucze.size(); ++i)
    for (std::size_t j = i + 1; j < klucze.size(); ++j) {
      int rozne = 0;
      for (std::size_t q = 0; q < 10; ++q) rozne += klucze[i].second[q] != klucze[j].second[q];
      EXPECT_GE(rozne, 3) << "kinds " << klucze[i].first << " and " << klucze[j].first << ": "
                          << klucze[i].second << " and " << klucze[j].second;
    }
}

// Quotes are „…” and a dash is "–": a straight quote or a hyphen between words
// reads as an inch mark or as a minus sign.
TEST(GotoweLekcje, CudzyslowyIMyslnikiSaPolskie) {
  // Words that may follow a minus sign in a formula.
  const std::set<QString> poMinusie = {"pierw", "sin", "cos", "ctg", "log"};
  for (const auto& [k, g] : GotoweLekcje())
    for (const TTekstLekcji& t : TekstyLekcji(g)) {
      const QString& s = t.tekst;
      EXPECT_FALSE(s.contains(u'"')) << t.gdzie << ": " << s.toStdString();
      bool otwarty = false;
      for (QChar c : s) {
        if (c == u'„' || c == u'”') {
          EXPECT_EQ(c == u'”', otwarty) << t.gdzie << ": quotes out of pairs in " << s.toStdString();
          otwarty = c == u'„';
        }
      }
      EXPECT_FALSE(otwarty) << t.gdzie << ": a quote left open in " << s.toStdString();
      EXPECT_FALSE(s.startsWith(u"- ")) << t.gdzie << ": a list item starts with a hyphen";
      for (qsizetype i = s.indexOf(u" - "); i >= 0; i = s.indexOf(u" - ", i + 1)) {
        qsizetype j = i + 3;
        while (j < s.size() && s[j].isLetter()) ++j;
        const QString slowo = s.mid(i + 3, j - i - 3);
        EXPECT_FALSE(slowo.size() >= 3 && !poMinusie.count(slowo))
            << t.gdzie << ": a hyphen as a dash before \"" << slowo.toStdString() << "\"";
      }
    }
}

// The tasks text as one line (line breaks read as spaces).
std::string JednymCiagiem(const TLekcja& l) {
  std::string w;
  for (const auto& z : l.Zadania) {
    std::string t = z.Utf8();
    t.erase(0, t.find_first_not_of(' '));
    if (!t.empty()) w += (w.empty() ? "" : " ") + t;
  }
  return w;
}

// A lesson's tasks text split as a pupil reads it: each numbered task and,
// under ODPOWIEDZI, its numbered answer.
struct TZadanieZOdpowiedzia {
  QString zadanie, odpowiedz;
};
std::map<int, TZadanieZOdpowiedzia> ZadaniaZOdpowiedziami(const TLekcja& l) {
  std::map<int, TZadanieZOdpowiedzia> w;
  static const QRegularExpression zadanie(QStringLiteral("^Zadanie (\\d+) ")),
      odpowiedz(QStringLiteral("^(\\d+)\\. "));
  bool odpowiedzi = false;
  QString* biezacy = nullptr;
  for (const auto& z : l.Zadania) {
    const QString t = QString::fromStdString(z.Utf8());
    if (t == u"ODPOWIEDZI") {
      odpowiedzi = true;
      biezacy = nullptr;
      continue;
    }
    const QRegularExpressionMatch m = (odpowiedzi ? odpowiedz : zadanie).match(t);
    if (m.hasMatch()) {
      TZadanieZOdpowiedzia& zo = w[m.captured(1).toInt()];
      biezacy = odpowiedzi ? &zo.odpowiedz : &zo.zadanie;
    } else if (t.isEmpty()) {
      biezacy = nullptr;
    }
    if (biezacy) *biezacy += u' ' + t.trimmed();
  }
  return w;
}

// The numbers and formulas a question is about ("0,8", "2*sin(3x)", "120°"),
// leaving out the interval it names, which many tasks share.
QStringList DaneWPytaniu(const QString& pytanie) {
  static const QRegularExpression przedzial(QStringLiteral("[<(][^<>()]*;[^<>()]*[>)]"));
  QString t = pytanie;
  t.remove(przedzial);
  QStringList w;
  for (QString s : t.split(u' ', Qt::SkipEmptyParts)) {
    while (!s.isEmpty() && QStringLiteral(":?.,;").contains(s.back())) s.chop(1);
    if (std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); })) w << s;
  }
  return w;
}

// A test that the tasks already answer checks nothing: no question may be
// one of its lesson's tasks again (its numbers or formula in the task and its
// right answer in that task's answer).
TEST(GotoweLekcje, ZadnePytanieNieJestZadaniemZLekcji) {
  for (int k : Trygonometryczne) {
    const auto g = GotoweLekcje().find(k);
    ASSERT_NE(g, GotoweLekcje().end());
    const auto zadania = ZadaniaZOdpowiedziami(g->second.lekcja);
    EXPECT_GE(zadania.size(), 6u) << "kind " << k;
    for (int q = 0; q < 10; ++q) {
      const TPytanie& p = g->second.lekcja.Pytania[static_cast<std::size_t>(q)];
      if (p.NrDobrej < 1 || p.NrDobrej > 4) continue;
      const QString tresc = QString::fromStdString(p.Tresc.Utf8());
      const QString dobra =
          QString::fromStdString(p.Odpowiedzi[static_cast<std::size_t>(p.NrDobrej - 1)].Utf8());
      const QStringList dane = DaneWPytaniu(tresc);
      if (dane.isEmpty()) continue;
      // The right answer as a whole item of the task's answer; a short one
      // ("1", "-1") only next to the question's own numbers.
      const QRegularExpression wOdpowiedzi(
          QStringLiteral("(?<![\\w,/^*])") + QRegularExpression::escape(dobra) +
              QStringLiteral("(?![\\w,/^*(])"),
          QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
      for (const auto& [n, zo] : zadania) {
        const auto Zawiera = [&](const QString& tekst) {
          return std::all_of(dane.begin(), dane.end(), [&](const QString& d) { return tekst.contains(d); });
        };
        const bool odpowiedziano =
            wOdpowiedzi.match(zo.odpowiedz).hasMatch() && (dobra.size() >= 3 || Zawiera(zo.odpowiedz));
        EXPECT_FALSE(Zawiera(zo.zadanie) && odpowiedziano)
            << g->second.plik.filename().string() << ", question " << q + 1 << " is task " << n << ": "
            << tresc.toStdString() << " -> " << dobra.toStdString();
      }
    }
  }
}

// A question's form with the function and the numbers taken out: "Liczba
// sin 4 jest:" and "Liczba cos 2 jest:" are one form.
QString Szablon(QString t) {
  static const QRegularExpression funkcja(
      QStringLiteral("\\b(sin|cos|tg|ctg|sinus\\w*|cosinus\\w*|tangens\\w*|cotangens\\w*)\\b")),
      liczba(QStringLiteral("\\d+(,\\d+)?"));
  t.replace(funkcja, QStringLiteral("F"));
  t.replace(liczba, QStringLiteral("N"));
  return t;
}

// A pupil who has taken one trigonometric test must not score in the next by
// memory: a form of question asked in two of them has different right answers.
TEST(GotoweLekcje, TenSamSzablonPytaniaMaWInnymRodzajuInnaOdpowiedz) {
  std::map<std::pair<QString, QString>, std::string> gdzie;
  for (int k : Trygonometryczne) {
    const auto g = GotoweLekcje().find(k);
    ASSERT_NE(g, GotoweLekcje().end());
    for (int q = 0; q < 10; ++q) {
      const TPytanie& p = g->second.lekcja.Pytania[static_cast<std::size_t>(q)];
      if (p.NrDobrej < 1 || p.NrDobrej > 4) continue;
      static const QRegularExpression funkcja(QStringLiteral("\\b(sin|cos|tg|ctg)\\b"));
      QString dobra = QString::fromStdString(p.Odpowiedzi[static_cast<std::size_t>(p.NrDobrej - 1)].Utf8());
      dobra.replace(funkcja, QStringLiteral("F"));
      const std::string tu = g->second.plik.filename().string() + ", question " + std::to_string(q + 1);
      const auto [it, nowy] =
          gdzie.emplace(std::pair(Szablon(QString::fromStdString(p.Tresc.Utf8())), dobra), tu);
      EXPECT_TRUE(nowy || it->second.substr(0, 2) == tu.substr(0, 2))
          << tu << " and " << it->second << ": the same question with the same answer \""
          << dobra.toStdString() << "\"";
    }
  }
}

// What the core curriculum asks of each trigonometric lesson: angles in
// degrees with their values and sin(180° - x), the identity with a worked
// example, transformations done in the program, and questions on them.
TEST(GotoweLekcje, LekcjeTrygonometryczneUczaStopniITransformacji) {
  static const QRegularExpression wzor(
      QStringLiteral("y = ([^:?,]*?)(?= jest| w | przecina| powstaje| przesun|[:?,]|$)")),
      prosty(QStringLiteral("^(sin|cos|tg|ctg) x$"));
  for (int k : Trygonometryczne) {
    const auto g = GotoweLekcje().find(k);
    ASSERT_NE(g, GotoweLekcje().end());
    SCOPED_TRACE(g->second.plik.filename().string());
    const std::string zadania = JednymCiagiem(g->second.lekcja);
    for (const char* fraza : {"„Kąty w stopniach”", "„Przekształcenia…”", "„Zatrzymaj”", "„Wznów”", "spację",
                              "Home", "30°", "45°", "60°", "90°", "180°", "(180° - x)",
                              "sin^2 x + cos^2 x = 1", "Przykład:", "„Przekształceniach…”"})
      EXPECT_NE(zadania.find(fraza), std::string::npos) << "the tasks never say " << fraza;
    int wStopniach = 0, przeksztalcone = 0;
    for (const TPytanie& p : g->second.lekcja.Pytania) {
      const QString t = QString::fromStdString(p.Tresc.Utf8());
      wStopniach += t.contains(u'°');
      const QRegularExpressionMatch m = wzor.match(t);
      przeksztalcone += m.hasMatch() && !prosty.match(m.captured(1)).hasMatch();
    }
    EXPECT_GE(wStopniach, 2) << "questions with angles in degrees";
    EXPECT_GE(przeksztalcone, 2) << "questions on a transformed graph";
  }
  const auto ctg = GotoweLekcje().find(8);
  ASSERT_NE(ctg, GotoweLekcje().end());
  EXPECT_NE(JednymCiagiem(ctg->second.lekcja).find("nie ma w podstawie programowej"), std::string::npos);
}

// Products are written one way in every lesson: a number before a letter
// together (2x, 3pi/2), any other product with "*" and no spaces (k*pi,
// 2*sin x), which paper shows as a dot; never a number glued to a function.
TEST(GotoweLekcje, IloczynyZapisaneJednakowo) {
  static const QRegularExpression zle(
      QStringLiteral("\\d(sin|cos|tg|ctg|log)\\b|\\bk pi\\b| \\*(?! –)|\\* (?!–)|\\b[a-z]pi\\b"));
  for (const auto& [k, g] : GotoweLekcje())
    for (const TTekstLekcji& t : TekstyLekcji(g)) {
      const QRegularExpressionMatch m = zle.match(t.tekst);
      EXPECT_FALSE(m.hasMatch()) << t.gdzie << ": \"" << m.captured(0).toStdString() << "\" in "
                                 << t.tekst.toStdString();
    }
}

// What a lesson says the calculator shows, as the calculator shows it. Each
// phrase must stand in the tasks text of its lesson (line breaks read as
// spaces), so a lesson changed without its row here fails as well.
struct TWartoscWLekcji {
  int lekcja;             // the kind whose tasks text says it
  int rodzaj;             // the kind chosen in the working window
  const char *a, *b, *c;  // "" for a coefficient the kind does not use
  const char* x;
  const char* y;
  const char* fraza;
  bool stopnie = false;  // x typed with „Kąty w stopniach” checked
};

const TWartoscWLekcji WartosciWLekcjach[] = {
    {1, 1, "-2", "3", "", "1,5", "0", "5. y = 0 i y = 7."},
    {1, 1, "-2", "3", "", "-2", "7", "5. y = 0 i y = 7."},
    {1, 1, "2", "1,4", "", "0", "1,4", "6. y = 2x + 1,4"},
    {2, 2, "10", "4", "0,4", "0", "0,4", "w polu y: 0,4 i 0."},
    {2, 2, "10", "4", "0,4", "-0,2", "0", "w polu y: 0,4 i 0."},
    {3, 3, "10", "", "", "2", "5", "1. y = 5, y = 20; dla x = 0 „brak”."},
    {3, 3, "10", "", "", "0,5", "20", "1. y = 5, y = 20; dla x = 0 „brak”."},
    {3, 3, "10", "", "", "0", "brak", "1. y = 5, y = 20; dla x = 0 „brak”."},
    {3, 3, "20", "", "", "3", "6,6667", "pokazuje liczbę 6,6667"},
    {3, 3, "10", "", "", "4", "2,5", "dla x = 4 program pokaże 2,5."},
    {4, 4, "0", "0", "5", "3", "4", "1. x^2 + y^2 = 25; y = 4, y = 0 i „brak”"},
    {4, 4, "0", "0", "5", "-5", "0", "1. x^2 + y^2 = 25; y = 4, y = 0 i „brak”"},
    {4, 4, "0", "0", "5", "6", "brak", "1. x^2 + y^2 = 25; y = 4, y = 0 i „brak”"},
    {4, 4, "0", "0", "5", "4", "3", "program dla x = 4 podaje y = 3."},
    {4, 4, "2", "3", "4", "0", "6,4641", "program pokazuje 6,4641."},
    {5, 5, "", "", "", "0,5236", "0,5", "2. 0,5; 0,7071; 0,866; 1 –"},
    {5, 5, "", "", "", "0,7854", "0,7071", "2. 0,5; 0,7071; 0,866; 1 –"},
    {5, 5, "", "", "", "1,0472", "0,866", "2. 0,5; 0,7071; 0,866; 1 –"},
    {5, 5, "", "", "", "1,5708", "1", "2. 0,5; 0,7071; 0,866; 1 –"},
    {5, 5, "", "", "", "2,618", "0,5", "w programie 0,5236 i 2,618 dają 0,5"},
    {5, 5, "", "", "", "2,4981", "0,6", "sin 2,4981 = 0,6"},
    {5, 6, "", "", "", "2,4981", "-0,8", "Program: -0,8 i -0,75."},
    {5, 7, "", "", "", "2,4981", "-0,75", "Program: -0,8 i -0,75."},
    {5, 5, "", "", "", "0,3047", "0,3", "sin 0,3047 i sin 2,8369 są równe 0,3."},
    {5, 5, "", "", "", "2,8369", "0,3", "sin 0,3047 i sin 2,8369 są równe 0,3."},
    {5, 5, "", "", "", "30", "0,5", "pierw(3)/2, 1; w stopniach te same liczby, a sin 180° = 0", true},
    {5, 5, "", "", "", "45", "0,7071", "pierw(3)/2, 1; w stopniach te same liczby, a sin 180° = 0", true},
    {5, 5, "", "", "", "60", "0,866", "pierw(3)/2, 1; w stopniach te same liczby, a sin 180° = 0", true},
    {5, 5, "", "", "", "90", "1", "pierw(3)/2, 1; w stopniach te same liczby, a sin 180° = 0", true},
    {5, 5, "", "", "", "180", "0", "pierw(3)/2, 1; w stopniach te same liczby, a sin 180° = 0", true},
    {5, 5, "", "", "", "150", "0,5", "czyli 30° i 150° (w programie", true},
    {6, 6, "", "", "", "0,5236", "0,866", "2. 0,866; 0,7071; 0,5; -1 –"},
    {6, 6, "", "", "", "0,7854", "0,7071", "2. 0,866; 0,7071; 0,5; -1 –"},
    {6, 6, "", "", "", "1,0472", "0,5", "2. 0,866; 0,7071; 0,5; -1 –"},
    {6, 6, "", "", "", "3,1416", "-1", "2. 0,866; 0,7071; 0,5; -1 –"},
    {6, 6, "", "", "", "5,236", "0,5", "w programie 1,0472 i 5,236 dają 0,5"},
    {6, 6, "", "", "", "3,7851", "-0,8", "cos 3,7851 = -0,8"},
    {6, 5, "", "", "", "3,7851", "-0,6", "Program: -0,6 i 0,75."},
    {6, 7, "", "", "", "3,7851", "0,75", "Program: -0,6 i 0,75."},
    {6, 5, "", "", "", "1,5708", "1", "obie liczby są równe 1."},
    {6, 6, "", "", "", "0", "1", "obie liczby są równe 1."},
    {6, 6, "", "", "", "30", "0,866", "w stopniach te same liczby, cos 90° = 0 i cos 180° = -1.", true},
    {6, 6, "", "", "", "45", "0,7071", "w stopniach te same liczby, cos 90° = 0 i cos 180° = -1.", true},
    {6, 6, "", "", "", "60", "0,5", "w stopniach te same liczby, cos 90° = 0 i cos 180° = -1.", true},
    {6, 6, "", "", "", "90", "0", "w stopniach te same liczby, cos 90° = 0 i cos 180° = -1.", true},
    {6, 6, "", "", "", "180", "-1", "w stopniach te same liczby, cos 90° = 0 i cos 180° = -1.", true},
    {7, 7, "", "", "", "0,5236", "0,5774", "2. 0,5774; 1; 1,7321"},
    {7, 7, "", "", "", "0,7854", "1", "2. 0,5774; 1; 1,7321"},
    {7, 7, "", "", "", "1,0472", "1,7321", "2. 0,5774; 1; 1,7321"},
    {7, 7, "", "", "", "1,5", "14,1014", "4. 14,1014; 1255,7656; 10381,3274"},
    {7, 7, "", "", "", "1,57", "1255,7656", "4. 14,1014; 1255,7656; 10381,3274"},
    {7, 7, "", "", "", "1,5707", "10381,3274", "4. 14,1014; 1255,7656; 10381,3274"},
    {7, 7, "", "", "", "1,5708", "-272241,8084", "Dla 1,5708 (już za pi/2) -272241,8084"},
    {7, 7, "", "", "", "1,6", "-34,2325", "dla 1,6 -34,2325"},
    {7, 7, "", "", "", "5,3559", "-1,3333", "Program: -1,3333; -0,8; 0,6."},
    {7, 5, "", "", "", "5,3559", "-0,8", "Program: -1,3333; -0,8; 0,6."},
    {7, 6, "", "", "", "5,3559", "0,6", "Program: -1,3333; -0,8; 0,6."},
    {7, 7, "", "", "", "30", "0,5774", "pierw(3); w stopniach te same liczby, a tg 180° = 0.", true},
    {7, 7, "", "", "", "45", "1", "pierw(3); w stopniach te same liczby, a tg 180° = 0.", true},
    {7, 7, "", "", "", "60", "1,7321", "pierw(3); w stopniach te same liczby, a tg 180° = 0.", true},
    {7, 7, "", "", "", "180", "0", "pierw(3); w stopniach te same liczby, a tg 180° = 0.", true},
    {8, 8, "", "", "", "0,5236", "1,732", "2. 1,732; 1; 0,5773; 0 –"},
    {8, 8, "", "", "", "0,7854", "1", "2. 1,732; 1; 0,5773; 0 –"},
    {8, 8, "", "", "", "1,0472", "0,5773", "2. 1,732; 1; 0,5773; 0 –"},
    {8, 8, "", "", "", "1,5708", "0", "2. 1,732; 1; 0,5773; 0 –"},
    {8, 8, "", "", "", "0", "brak", "4. Dla 0 „brak”; 99,9967; -99,9967; 10000."},
    {8, 8, "", "", "", "0,01", "99,9967", "4. Dla 0 „brak”; 99,9967; -99,9967; 10000."},
    {8, 8, "", "", "", "-0,01", "-99,9967", "4. Dla 0 „brak”; 99,9967; -99,9967; 10000."},
    {8, 8, "", "", "", "0,0001", "10000", "4. Dla 0 „brak”; 99,9967; -99,9967; 10000."},
    {8, 8, "", "", "", "2,2143", "-0,75", "Program: -0,75; 0,8; -0,6."},
    {8, 5, "", "", "", "2,2143", "0,8", "Program: -0,75; 0,8; -0,6."},
    {8, 6, "", "", "", "2,2143", "-0,6", "Program: -0,75; 0,8; -0,6."},
    {8, 8, "", "", "", "0,5", "1,8305", "Program pokazuje dla obu 1,8305."},
    {8, 7, "", "", "", "1,0708", "1,8305", "Program pokazuje dla obu 1,8305."},
    {8, 8, "", "", "", "30", "1,7321", "W stopniach 1,7321; 1; 0,5774; 0 (30°", true},
    {8, 8, "", "", "", "45", "1", "W stopniach 1,7321; 1; 0,5774; 0 (30°", true},
    {8, 8, "", "", "", "60", "0,5774", "W stopniach 1,7321; 1; 0,5774; 0 (30°", true},
    {8, 8, "", "", "", "90", "0", "W stopniach 1,7321; 1; 0,5774; 0 (30°", true},
    {8, 8, "", "", "", "180", "brak", "a dla 180 „brak”.", true},
    {9, 9, "3", "", "", "-2", "-8", "3. -8 i 3,375."},
    {9, 9, "3", "", "", "1,5", "3,375", "3. -8 i 3,375."},
    {9, 9, "-2", "", "", "2", "0,25", "4. Dla x = 2: 0,25 i 0,125; dla x = 0 „brak”."},
    {9, 9, "-3", "", "", "2", "0,125", "4. Dla x = 2: 0,25 i 0,125; dla x = 0 „brak”."},
    {9, 9, "-2", "", "", "0", "brak", "4. Dla x = 2: 0,25 i 0,125; dla x = 0 „brak”."},
    {9, 9, "0,5", "", "", "2", "1,4142", "5. 1,4142 i „brak”"},
    {9, 9, "0,5", "", "", "-4", "brak", "5. 1,4142 i „brak”"},
    {9, 9, "0,25", "", "", "16", "2", "6. 2 i 4, bo"},
    {9, 9, "0,5", "", "", "16", "4", "6. 2 i 4, bo"},
    {9, 9, "0,8", "", "", "0,5", "0,5743", "(0,5743; 0,7071; 0,8409)"},
    {9, 9, "0,5", "", "", "0,5", "0,7071", "(0,5743; 0,7071; 0,8409)"},
    {9, 9, "0,25", "", "", "0,5", "0,8409", "(0,5743; 0,7071; 0,8409)"},
    {9, 9, "4", "", "", "-1,2", "2,0736", "program: 2,0736 dla obu x przy a = 4"},
    {9, 9, "3", "", "", "-1,2", "-1,728", "1,728 i -1,728 przy a = 3."},
    {10, 10, "2", "", "", "3", "8", "1. 8; 0,5; 1."},
    {10, 10, "2", "", "", "-1", "0,5", "1. 8; 0,5; 1."},
    {10, 10, "2", "", "", "0", "1", "1. 8; 0,5; 1."},
    {10, 10, "1,6", "", "", "2", "2,56", "5. 2,56 i 0,3906"},
    {10, 10, "1,6", "", "", "-2", "0,3906", "5. 2,56 i 0,3906"},
    {10, 10, "2,8", "", "", "-1", "0,3571", "2,8^(-1) = 0,3571 > 2,9^(-1) = 0,3448"},
    {10, 10, "2,9", "", "", "-1", "0,3448", "2,8^(-1) = 0,3571 > 2,9^(-1) = 0,3448"},
    {11, 11, "2", "", "", "8", "3", "1. 3; -1; 0; „brak”."},
    {11, 11, "2", "", "", "0,5", "-1", "1. 3; -1; 0; „brak”."},
    {11, 11, "2", "", "", "1", "0", "1. 3; -1; 0; „brak”."},
    {11, 11, "2", "", "", "0", "brak", "1. 3; -1; 0; „brak”."},
    {11, 11, "3", "", "", "9", "2", "4. 2, bo 3^2 = 9; -2, bo 2^(-2) = 0,25; -2, bo 0,5^(-2) = 4."},
    {11, 11, "2", "", "", "0,25", "-2", "4. 2, bo 3^2 = 9; -2, bo 2^(-2) = 0,25; -2, bo 0,5^(-2) = 4."},
    {11, 11, "0,5", "", "", "4", "-2", "4. 2, bo 3^2 = 9; -2, bo 2^(-2) = 0,25; -2, bo 0,5^(-2) = 4."},
    {11, 11, "2", "", "", "3", "1,585", "5. 1,585 i 0,6309"},
    {11, 11, "3", "", "", "2", "0,6309", "5. 1,585 i 0,6309"},
    {11, 11, "2", "", "", "5,6569", "2,5", "program dla x = 5,6569 pokaże 2,5."},
};

TEST(GotoweLekcje, WartosciPodaneWLekcjiPokazujeKalkulator) {
  const auto Wspolczynnik = [](const char* t) {
    return *t ? CzytajLiczbe(t).value_or(TLiczba{}) : BrakWartosci;
  };
  for (const TWartoscWLekcji& w : WartosciWLekcjach) {
    SCOPED_TRACE("lesson " + std::to_string(w.lekcja) + ", kind " + std::to_string(w.rodzaj) +
                 ", x = " + w.x + (w.stopnie ? "°" : ""));
    const auto g = GotoweLekcje().find(w.lekcja);
    ASSERT_NE(g, GotoweLekcje().end());
    EXPECT_NE(JednymCiagiem(g->second.lekcja).find(w.fraza), std::string::npos)
        << "the lesson no longer says: " << w.fraza;
    const TWynikKalkulatora y =
        ObliczY(w.rodzaj, w.x, Wspolczynnik(w.a), Wspolczynnik(w.b), Wspolczynnik(w.c), w.stopnie);
    EXPECT_TRUE(y.Komunikaty.empty());
    EXPECT_EQ(y.TekstY, w.y);
  }
}

// What a lesson says the calculator shows once a transformation
// y = a*f(bx + c) + d is drawn.
TEST(GotoweLekcje, WartosciPrzeksztalconychFunkcjiPokazujeKalkulator) {
  constexpr long double pi = 3.14159265358979323846L;
  const struct {
    int rodzaj;
    TPrzeksztalcenie p;
    const char *x, *y, *fraza;
  } wartosci[] = {
      {5, {2, 1, 0, 0}, "0,5236", "1", "dla x = 0,5236 program pokaże y = 1."},
      {6, {3, 1, 0, -2}, "0", "1", "program: y = 1 i y = -5."},
      {6, {3, 1, 0, -2}, "3,1416", "-5", "program: y = 1 i y = -5."},
      {7, {1, 1, -pi / 4, 0}, "0", "-1", "y(0) = -1."},
      {8, {1, 0.5L, 0, 0}, "1,5708", "1", "dla 1,5708 y = 1."},
  };
  for (const auto& w : wartosci) {
    SCOPED_TRACE("kind " + std::to_string(w.rodzaj) + ", x = " + w.x);
    const auto g = GotoweLekcje().find(w.rodzaj);
    ASSERT_NE(g, GotoweLekcje().end());
    EXPECT_NE(JednymCiagiem(g->second.lekcja).find(w.fraza), std::string::npos)
        << "the lesson no longer says: " << w.fraza;
    EXPECT_EQ(TekstYPrzeksztalcenia(w.rodzaj, w.p, QString::fromUtf8(w.x), false).toStdString(), w.y);
  }
}

// Every word a pupil or a teacher reads in a lesson, a help window or the
// About window, checked with Debian's Polish dictionary. Words it does not know
// on purpose (axis names, symbols, names) are listed in lekcje/wyjatki.txt.
TEST(GotoweLekcje, PisowniaLekcjiIPomocy) {
  const QString hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
  if (hunspell.isEmpty()) GTEST_SKIP() << "no hunspell: scripts/pakiety.sh installs hunspell and hunspell-pl";
  ASSERT_FALSE(GotoweLekcje().empty());

  std::map<QString, std::string> slowa;  // each word and where it first stands
  const auto Dodaj = [&](const QString& tekst, const std::string& gdzie) {
    QString slowo;
    for (qsizetype i = 0; i <= tekst.size(); ++i) {
      // Letters of the Latin alphabets; π and Δ are symbols, a digit ends a word ("3pi").
      if (i < tekst.size() && tekst[i].isLetter() && tekst[i].unicode() < 0x250) {
        slowo += tekst[i];
      } else if (!slowo.isEmpty()) {
        slowa.emplace(slowo, gdzie);
        slowo.clear();
      }
    }
  };
  for (const auto& [k, g] : GotoweLekcje())
    for (const TTekstLekcji& t : TekstyLekcji(g)) Dodaj(t.tekst, t.gdzie);
  for (const TOpisPomocy& o : OpisyPomocy) {
    Dodaj(QString::fromUtf8(o.Tytul), o.Nazwa);
    Dodaj(QString::fromUtf8(o.Tekst), o.Nazwa);
  }
  Dodaj(QString::fromUtf8(TekstOProgramie), "About");

  QStringList lista;
  for (const auto& [s, gdzie] : slowa) lista << s;
  QProcess p;
  p.start(hunspell, {QStringLiteral("-d"), QStringLiteral("pl_PL"), QStringLiteral("-i"),
                     QStringLiteral("utf-8"), QStringLiteral("-l")});
  ASSERT_TRUE(p.waitForStarted());
  p.write(lista.join(u'\n').toUtf8() + '\n');
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString bledy = QString::fromUtf8(p.readAllStandardError()).trimmed();
  ASSERT_EQ(p.exitCode(), 0) << bledy.toStdString();
  ASSERT_TRUE(bledy.isEmpty()) << bledy.toStdString() << " (is hunspell-pl installed?)";
  std::set<QString> nieznane;
  for (const QString& s : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
    nieznane.insert(s.trimmed());

  std::set<QString> wyjatki;
  for (const std::string& l : Linie(Tresc(fs::path(GRAFINKA_ZRODLA) / "lekcje" / "wyjatki.txt")))
    if (!l.empty()) wyjatki.insert(QString::fromStdString(l).trimmed());
  ASSERT_FALSE(wyjatki.empty()) << "lekcje/wyjatki.txt";

  std::string bez;
  for (const QString& s : nieznane)
    if (!wyjatki.count(s)) bez += "\n  " + s.toStdString() + " (" + slowa[s] + ")";
  EXPECT_EQ(bez, "") << "misspelt, or add the word to lekcje/wyjatki.txt";
  // An exception no text needs any more would hide the next misspelling of it.
  std::string zbedne;
  for (const QString& s : wyjatki)
    if (!nieznane.count(s)) zbedne += " " + s.toStdString();
  EXPECT_EQ(zbedne, "") << "words in lekcje/wyjatki.txt that the dictionary knows or no text uses";
}

using Wynik = TWynikNarzedzia;

// A teacher's way with the tool (utworz, then importuj of each lesson) and a
// first start of the program make the same file.
TEST(GotoweLekcje, PierwszyStartTworzyPlikZLekcjamiIPustymHaslem) {
#ifdef _WIN32
  ASSERT_TRUE(fs::exists(GRAFINKA_BUDOWA "/grafinka-plik.exe")) << "build the target grafinka-plik";
#else
  ASSERT_TRUE(fs::exists(GRAFINKA_BUDOWA "/grafinka-plik")) << "build the target grafinka-plik";
#endif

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
  // The first start also chooses the proposed scale (OpcjaSkali at 360 = 1) of the algebraic kinds.
  EXPECT_TRUE(PrzygotujKatalogRoboczy("roboczy", GRAFINKA_BUDOWA).utworzonoPlik);
  auto pierwszy = plik;
  for (int k : {1, 2, 3, 4, 9, 10, 11}) {
    const std::size_t o = static_cast<std::size_t>(k - 1) * RozmiarRekordu + 360;
    for (std::size_t i = 0; i < 4; ++i) pierwszy[o + i] = i == 0 ? 1 : 0;
  }
  EXPECT_EQ(Roznica(CzytajBajty("roboczy/Ustawienia.rob"), pierwszy), "");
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
