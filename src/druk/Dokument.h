// SPDX-License-Identifier: GPL-3.0-or-later
// Printed documents: the test worksheet with its answer key, the tasks
// handout and the drawing. A document is a list of groups of lines; a group
// is kept on one page where it fits one. Every page carries the running
// header and "Strona i z n". The same document goes to a printer or a PDF.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "liczba/Bledy.h"
#include "settings/Ustawienia.h"

class QPainter;

namespace grafinka::druk {

// The fonts the pictures and documents name, loaded from the program's own
// folder (fonts/ beside it) where it ships them, as the Windows edition does;
// elsewhere the system's. Call once the Qt application exists.
void WczytajCzcionkiProgramu();
// The Qt platform for a program without windows that still needs fonts:
// "offscreen" on Linux, the Windows platform (no window is shown) on Windows.
const char* PlatformaBezOkien();

enum class TStyl {
  Tytul,      // large, bold
  Zwykly,     // body text
  Pytanie,    // bold, space above
  Odpowiedz,  // indented, a box to tick before it
  Pole,       // a label followed by a line to write on, to the right margin
  Klucz,      // one line of the answer key
  Obraz,      // the picture, scaled to the page width with its aspect kept
  Podpis,     // centred caption
  Kratki,     // a row of the answer grid: the number (Tekst), A-D with a box each
};

struct TWiersz {
  TStyl Styl = TStyl::Zwykly;
  QString Tekst;
  QImage Obraz;        // TStyl::Obraz only
  int Zaznaczona = 0;  // TStyl::Kratki: the box filled in (1-4), 0 none
  // TStyl::Obraz: draws the picture as vector shapes in its logical pixels
  // (the painter scaled and clipped to them); the picture then gives only its size.
  std::function<void(QPainter&)> Wektor = {};  // "= {}": a row's braces may leave it out
};

struct TGrupa {
  std::vector<TWiersz> Wiersze;
  bool NowaStrona = false;  // starts on a page of its own
  // May go into one of two columns when one column would need more pages.
  bool Kolumna = false;
  // The running header from this group's page on; empty: the document's.
  QString Naglowek = {};
};

struct TDokument {
  QString Tytul;     // the PDF's title
  QString Naglowek;  // running header of every page
  std::vector<TGrupa> Grupy;
};

// Nothing to print: the test has no questions, the tasks have no text.
struct EPustyDokument : EBlad {
  using EBlad::EBlad;
};

// The questions the test window shows: up to the first empty one.
int PokazanePytania(const TUstawienia& r);

struct TOpcjeTestu {
  bool Klucz = false;
  int Grupy = 1;                                     // 1 to 4 versions, "Grupa A" to "Grupa D"
  std::optional<std::uint32_t> Ziarno;               // the groups' set; none: from the test's texts
  bool Karta = false;                                // an answer sheet (and its overlay on the key)
  std::array<int, 5> Progi = {40, 55, 75, 90, 100};  // % of the points for marks 2 to 6
};

// The worksheet of kind k: lines for the pupil's name, class and date, the
// shown questions numbered with answers A-D and boxes, the points possible,
// on one page when two columns make it fit; with groups one sheet each, the
// questions and within each its answers in the group's own order. The answer
// sheet follows the sheets; the key (a column per group, the points and the
// grade scale, then the answer sheet's overlays) comes on pages of its own.
TDokument ArkuszTestu(int rodzaj, const TUstawienia& r, const TOpcjeTestu& o);
TDokument ArkuszTestu(int rodzaj, const TUstawienia& r, bool klucz);

// The order of one group's sheet: which stored question is its q-th, and
// which stored answer (0-3) stands at each letter.
struct TKolejnosc {
  std::vector<int> Pytania;
  std::vector<std::array<int, 4>> Odpowiedzi;
  bool operator==(const TKolejnosc&) const = default;
};
// The groups' orders, the same for the same set number; one group is the
// stored order, several differ from one another.
std::vector<TKolejnosc> KolejnosciGrup(const TUstawienia& r, int grupy, std::uint32_t ziarno);
// The set number a test gets when none is chosen (0-9999, from its texts).
std::uint32_t ZiarnoTestu(const TUstawienia& r);
// The points of each mark, best first ("celujący (6): 10 pkt", ...).
QStringList SkalaOcen(int mozliwe, const std::array<int, 5>& progi);
// The tasks handout: the lines as given (as the box shows them), without the
// empty lines at the end; paragraphs (separated by empty lines) kept on one page.
// The answers (from the line "ODPOWIEDZI" on) are the teacher's: left out,
// and with `klucz` printed on pages of their own after the tasks.
TDokument ArkuszZadan(int rodzaj, const QStringList& linie, bool klucz = false);
// The line that begins the answers of the tasks; -1 when there is none.
qsizetype PoczatekOdpowiedzi(const QStringList& linie);
// The stored lines of the record's tasks.
QStringList LinieZadan(const TUstawienia& r);
// The drawing with its kind's name above and the formulas below, one a line.
// With `wektor` the drawing goes to the page as vector shapes (rysunek its size).
TDokument ArkuszRysunku(const QString& nazwa, const QImage& rysunek, const QStringList& wzory,
                        const std::function<void(QPainter&)>& wektor = {});

// The parts one after another in one document (a booklet), each from a new
// page under its own running header; pages numbered through.
TDokument Zeszyt(const std::vector<TDokument>& czesci);

// Lays the document out on the device's pages and paints it; returns the
// number of pages. Throws EBlad when painting cannot start (a printer that
// refuses the job).
int Drukuj(const TDokument& d, QPagedPaintDevice& urzadzenie);
// A4 portrait with 15 mm margins, for printers and PDFs alike.
QPageLayout UkladStrony();
// The document as a PDF with its fonts embedded (A4 unless told otherwise).
QByteArray Pdf(const TDokument& d, const QPageLayout& uklad = UkladStrony());

// "Sinusoida" -> "sinusoida", "Funkcja tangens" -> "funkcja-tangens",
// "Okrąg" -> "okrag": a file name part without spaces or Polish letters.
QString NazwaPliku(const QString& nazwa);

}  // namespace grafinka::druk
