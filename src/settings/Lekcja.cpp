// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Lekcja.h"

#include <algorithm>
#include <map>
#include <optional>

namespace grafinka {

namespace {

// Zadania and Pytania occupy one stretch of the record.
constexpr std::size_t OdLekcji = 364, DoLekcji = 38064;

// The writer and the reader share these markers, so changing one makes texts already exported
// unreadable. A part marker must match its whole line exactly; a trailing space makes it ordinary
// text.
const std::string ZnacznikZadan = "--- ZADANIA ---";
const std::string ZnacznikTestu = "--- TEST ---";
// Only the start of a header, so even a malformed header ends the lesson before it, and
// CzytajLekcje then reports it by line.
const std::string PoczatekNaglowka = "=== RODZAJ";

// substr clamps the length, so a `t` shorter than `p` just compares unequal instead of throwing.
bool ZaczynaSie(std::string_view t, std::string_view p) { return t.substr(0, p.size()) == p; }

// Counts characters by skipping continuation bytes (10xxxxxx): "aż" is three bytes but gives 2.
// The limits and the positions in messages are in characters, not bytes.
std::size_t DlugoscUtf8(std::string_view t) {
  return static_cast<std::size_t>(std::count_if(
      t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Position of the first byte that does not belong to well-formed UTF-8, or npos.
std::size_t ZlyUtf8(std::string_view t) {
  for (std::size_t i = 0; i < t.size();) {
    // NastepnyZnakUtf8 moves `i` forward itself, which is why the loop has no step and the start
    // is saved before the call.
    std::size_t od = i;
    if (NastepnyZnakUtf8(t, i) < 0) return od;
  }
  return std::string_view::npos;
}

// Control characters (C0, DEL and C1) would reach a terminal or break a line;
// no lesson text holds them. The tab is the exception: the tasks box lets a
// teacher type it, and such a lesson must still export. Position of the first
// in UTF-8 text, or npos.
std::size_t ZnakSterujacyUtf8(std::string_view t) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    if ((c < 0x20 && c != '\t') || c == 0x7F) return i;
    // C1 characters take two bytes in UTF-8, C2 80 to C2 9F. So C2 85 is refused, while C2 A0, the
    // no-break space, passes.
    if (c == 0xC2 && i + 1 < t.size() && static_cast<unsigned char>(t[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(t[i + 1]) <= 0x9F)
      return i;
  }
  return std::string_view::npos;
}

// `i` must be a position found by ZnakSterujacyUtf8: for a C2 byte the next byte is read without a
// bounds check. The second byte equals the code itself, so C2 85 gives "U+0085", and a lone 07
// gives "U+0007".
std::string KodZnaku(std::string_view t, std::size_t i) {
  unsigned v = static_cast<unsigned char>(t[i]);
  if (v == 0xC2) v = static_cast<unsigned char>(t[i + 1]);
  const char* h = "0123456789ABCDEF";
  return std::string("U+00") + h[v >> 4] + h[v & 15];
}

// The same in Windows-1250 bytes: C0, DEL and the five undefined bytes that decode to C1.
bool ZnakSterujacy1250(unsigned char c) {
  return (c < 0x20 && c != '\t') || c == 0x7F || c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 ||
         c == 0x98;
}

// A cursor over the lines of one text. The reading methods share `i`: each starts at the line it
// is to read and leaves `i` on the first line it did not use. The lines are views, so the text and
// the `plik` string must outlive the reader.
struct Czytnik {
  const std::string& plik;
  std::vector<std::string_view> linie;
  std::size_t i = 0;  // index of the next line

  // `nr` counts from 1 while `i` counts from 0, hence the `i + 1` at the calls.
  [[noreturn]] void Blad(std::size_t nr, const std::string& opis) const {
    throw ELekcja(plik + ":" + std::to_string(nr) + ": " + opis);
  }

  // A text of at most 250 characters that Windows-1250 holds, as its bytes.
  template <std::size_t N>
  TTekst<N> Tekst(std::string_view t, std::size_t nr, const char* co, bool niepusty) const {
    if (niepusty && t.empty()) Blad(nr, std::string(co) + " nie może być pusty");
    if (DlugoscUtf8(t) > N)
      Blad(nr, std::string(co) + " ma " + std::to_string(DlugoscUtf8(t)) + " znaków, a może mieć najwyżej " +
                   std::to_string(N));
    // This has to come before the conversion: the search for 0x1A below works only because the
    // text cannot hold that byte itself.
    if (std::size_t z = ZnakSterujacyUtf8(t); z != std::string_view::npos)
      Blad(nr, std::string(co) + " zawiera znak sterujący (kod " + KodZnaku(t, z) + ", znak " +
                   std::to_string(DlugoscUtf8(t.substr(0, z)) + 1) + "), którego lekcja nie może zawierać");
    bool bledny = false;
    std::string b = Utf8NaWin1250(t, &bledny);
    if (bledny) {
      // Windows-1250 uses one byte per character, so the index of the first 0x1A, the converter's
      // mark for a character it could not map, is also that character's index in the UTF-8 text.
      std::size_t poz = b.find('\x1A');
      std::string_view reszta = t;
      // Name the offending character itself.
      std::size_t bajt = 0;
      // Steps over `poz` whole characters to turn the character index into a byte offset. For "ż漢"
      // `poz` is 1: `bajt` goes to 1, then past the continuation byte to 2, where the offending
      // character starts; `koniec` ends at 5.
      for (std::size_t z = 0; z < poz; ++z) {
        ++bajt;
        while (bajt < reszta.size() && (static_cast<unsigned char>(reszta[bajt]) & 0xC0) == 0x80) ++bajt;
      }
      std::size_t koniec = bajt + 1;
      while (koniec < reszta.size() && (static_cast<unsigned char>(reszta[koniec]) & 0xC0) == 0x80) ++koniec;
      Blad(nr, "znak „" + std::string(reszta.substr(bajt, koniec - bajt)) + "” (znak " +
                   std::to_string(poz + 1) + ") nie istnieje w stronie kodowej Windows-1250");
    }
    TTekst<N> w;
    w.UstawBajty(b);
    return w;
  }

  // The kind's number as typed in a header, digits only.
  static std::optional<std::string_view> Naglowek(std::string_view l) {
    // 16 is the shortest possible header: 11 bytes of "=== RODZAJ ", one digit and 4 bytes of "
    // ===". The check also keeps the length computed below from wrapping around.
    if (!ZaczynaSie(l, PoczatekNaglowka + " ") || l.size() < 16 || l.substr(l.size() - 4) != " ===")
      return std::nullopt;
    // What stands between the prefix and " ===". "=== RODZAJ 7: X ===" has 19 bytes, so this takes
    // 19 - 15 = 4 bytes from offset 11: "7: X".
    std::string_view srodek = l.substr(PoczatekNaglowka.size() + 1, l.size() - PoczatekNaglowka.size() - 5);
    std::size_t c = 0;
    while (c < srodek.size() && srodek[c] >= '0' && srodek[c] <= '9') ++c;
    if (c == 0) return std::nullopt;
    // The number must end the middle part or be followed by a colon; what comes after the colon is
    // not checked, so a name may differ from NazwaRodzaju.
    if (c != srodek.size() && srodek[c] != ':') return std::nullopt;
    return srodek.substr(0, c);
  }

  // 1..11, or 0 for any other number however long.
  static int Rodzaj(std::string_view cyfry) {
    while (cyfry.size() > 1 && cyfry[0] == '0') cyfry.remove_prefix(1);
    // Leading zeros are gone by now, so "007" is read as 7, and stopping at two digits keeps the
    // sum from overflowing on a long number.
    if (cyfry.size() > 2) return 0;
    int k = 0;
    for (char c : cyfry) k = k * 10 + (c - '0');
    return JestRodzajem(k) ? k : 0;
  }

  // Applies between parts and between questions only. After the tasks marker an empty line or one
  // starting with '#' is a task line, and inside a question it is an error.
  bool Pomijalna(std::string_view l) const { return l.empty() || l[0] == '#'; }

  // Reads the body of one lesson, with `i` on the line after its header, and stops at the next
  // header or at the end of the text. Slots the text does not fill keep the defaults of TLekcja.
  TLekcja Rodzaj(std::size_t nrNaglowka, int k) {
    TLekcja w;
    w.Rodzaj = k;
    w.Linia = static_cast<int>(nrNaglowka);
    CzytajZadania(nrNaglowka, k, w);
    std::size_t pytan = 0;
    while (i < linie.size() && !ZaczynaSie(linie[i], PoczatekNaglowka)) {
      std::string_view l = linie[i];
      if (Pomijalna(l)) {
        ++i;
        continue;
      }
      if (l == ZnacznikZadan || l == ZnacznikTestu)
        Blad(i + 1, "znacznik „" + std::string(l) + "” w części testu");
      if (!ZaczynaSie(l, "PYTANIE:")) Blad(i + 1, "oczekiwano „PYTANIE: ” i treści pytania");
      if (pytan == w.Pytania.size()) Blad(i + 1, "test może mieć najwyżej 10 pytań");
      // "PYTANIE:" and "PYTANIE: " both count as empty. Either branch uses up a slot, so an empty
      // question does not shift the numbers of those after it.
      if (Po(l, "PYTANIE:", i + 1).empty())
        CzytajPustePytanie(w.Pytania[pytan++]);
      else
        CzytajPytanie(w.Pytania[pytan++]);
    }
    return w;
  }

  // From the tasks marker up to and past the test marker; trailing empty lines are dropped.
  void CzytajZadania(std::size_t nrNaglowka, int k, TLekcja& w) {
    while (i < linie.size() && Pomijalna(linie[i])) ++i;
    if (i >= linie.size() || linie[i] != ZnacznikZadan)
      Blad(i < linie.size() ? i + 1 : nrNaglowka,
           "po nagłówku rodzaju " + std::to_string(k) + " oczekiwano „" + ZnacznikZadan + "”");
    ++i;
    // Each line keeps its number, because its text is checked only after the loop, when `i` has
    // moved on.
    std::vector<std::pair<std::size_t, std::string_view>> zadania;
    while (true) {
      // A header here means the test marker was left out. The marker is required even for a lesson
      // without questions.
      if (i >= linie.size() || ZaczynaSie(linie[i], PoczatekNaglowka))
        Blad(i < linie.size() ? i + 1 : linie.size(),
             "brak części „" + ZnacznikTestu + "” rodzaju " + std::to_string(k));
      if (linie[i] == ZnacznikTestu) break;
      if (linie[i] == ZnacznikZadan) Blad(i + 1, "drugi znacznik „" + ZnacznikZadan + "”");
      zadania.emplace_back(i + 1, linie[i]);
      ++i;
    }
    ++i;
    while (!zadania.empty() && zadania.back().second.empty()) zadania.pop_back();
    if (zadania.size() > w.Zadania.size())
      Blad(zadania[w.Zadania.size()].first, "zadania mogą mieć najwyżej 100 linii");
    for (std::size_t z = 0; z < zadania.size(); ++z)
      w.Zadania[z] = Tekst<250>(zadania[z].second, zadania[z].first, "wiersz zadań", false);
  }

  // One question from its "PYTANIE:" line through its "DOBRA:" line.
  void CzytajPytanie(TPytanie& p) {
    p.Tresc = Tekst<250>(Po(linie[i], "PYTANIE:", i + 1), i + 1, "tekst pytania", true);
    std::size_t nrPytania = i + 1;
    ++i;
    const char* etykiety[] = {"A:", "B:", "C:", "D:"};
    for (std::size_t j = 0; j < 4; ++j) {
      // The labels must follow one another directly and in order. When the text ends too early
      // there is no line to name, so the error points at the question's first line.
      if (i >= linie.size() || !ZaczynaSie(linie[i], etykiety[j]))
        Blad(i < linie.size() ? i + 1 : nrPytania, "pytanie z linii " + std::to_string(nrPytania) +
                                                       " potrzebuje czterech odpowiedzi A, B, C, D; tu "
                                                       "oczekiwano „" +
                                                       std::string(etykiety[j]) + " ”");
      p.Odpowiedzi[j] = Tekst<250>(Po(linie[i], etykiety[j], i + 1), i + 1, "tekst odpowiedzi", true);
      ++i;
    }
    if (i >= linie.size() || !ZaczynaSie(linie[i], "DOBRA:"))
      Blad(i < linie.size() ? i + 1 : nrPytania, "po odpowiedziach pytania z linii " +
                                                     std::to_string(nrPytania) +
                                                     " oczekiwano „DOBRA: ” i litery A, B, C lub D");
    p.NrDobrej = Dobra(linie[i], i + 1);
    ++i;
  }

  // An empty question keeps its place: "PYTANIE:" alone, then only what the
  // record still holds of it (answers kept from earlier, a right answer).
  void CzytajPustePytanie(TPytanie& p) {
    ++i;
    const char* etykiety[] = {"A:", "B:", "C:", "D:"};
    // Each label is optional, but the order is fixed. After "B:" an "A:" is not taken here; the
    // caller meets it next and rejects it, since it expects "PYTANIE:".
    for (std::size_t j = 0; j < 4; ++j)
      if (i < linie.size() && ZaczynaSie(linie[i], etykiety[j])) {
        p.Odpowiedzi[j] = Tekst<250>(Po(linie[i], etykiety[j], i + 1), i + 1, "tekst odpowiedzi", true);
        ++i;
      }
    if (i < linie.size() && ZaczynaSie(linie[i], "DOBRA:")) {
      p.NrDobrej = Dobra(linie[i], i + 1);
      ++i;
    }
  }

  // The letter after "DOBRA:" as 1..4.
  int Dobra(std::string_view l, std::size_t nr) const {
    // Callers have already matched the 6 bytes of "DOBRA:". Unlike Po, this does not insist on a
    // space, so "DOBRA:C" and "DOBRA:  C " both give 3; a lower-case letter is refused.
    std::string_view d = l.substr(6);
    while (!d.empty() && (d.front() == ' ' || d.front() == '\t')) d.remove_prefix(1);
    while (!d.empty() && (d.back() == ' ' || d.back() == '\t')) d.remove_suffix(1);
    if (d.size() != 1 || d[0] < 'A' || d[0] > 'D')
      Blad(nr, "dobra odpowiedź musi być jedną literą A, B, C lub D, a jest „" + std::string(d) + "”");
    return d[0] - 'A' + 1;
  }

  // The text after "ETYKIETA: " (the single space belongs to the syntax).
  std::string_view Po(std::string_view l, std::string_view etykieta, std::size_t nr) const {
    // `l` must already start with `etykieta`. Just one space is removed, so further leading spaces
    // belong to the text and survive export and import.
    l.remove_prefix(etykieta.size());
    if (l.empty()) return l;
    if (l[0] != ' ') Blad(nr, "po „" + std::string(etykieta) + "” musi stać spacja");
    return l.substr(1);
  }
};

}  // namespace

// Builds the text that CzytajLekcje accepts, and throws for content which the reader would refuse
// or take for something else.
std::string TekstLekcji(int k, const TUstawienia& r) {
  if (!JestRodzajem(k)) throw ELekcja("nieznany rodzaj " + std::to_string(k));
  auto blad = [k](const std::string& opis) -> ELekcja {
    return ELekcja("rodzaj " + std::to_string(k) + ": " + opis +
                   "; tej lekcji nie da się zapisać jako tekst");
  };
  auto tekst = [&](const TTekst<250>& t, const std::string& co) {
    std::string b = t.Bajty();
    // Line breaks are control characters too, so this test has to stand first for its more precise
    // message to appear.
    if (b.find_first_of("\r\n") != std::string::npos) throw blad(co + " zawiera znak końca wiersza");
    if (std::any_of(b.begin(), b.end(),
                    [](char c) { return ZnakSterujacy1250(static_cast<unsigned char>(c)); }))
      throw blad(co + " zawiera znak sterujący");
    return Win1250NaUtf8(b);
  };
  std::string w =
      PoczatekNaglowka + " " + std::to_string(k) + ": " + NazwaRodzaju(k) + " ===\n" + ZnacznikZadan + "\n";
  std::size_t ostatnia = r.Zadania.size();
  while (ostatnia > 0 && r.Zadania[ostatnia - 1].Dlugosc == 0) --ostatnia;
  for (std::size_t z = 0; z < ostatnia; ++z) {
    std::string l = tekst(r.Zadania[z], "wiersz zadań " + std::to_string(z + 1));
    // Such a task would end the tasks part, or raise an error, when the text is read back.
    if (l == ZnacznikTestu || l == ZnacznikZadan || ZaczynaSie(l, PoczatekNaglowka))
      throw blad("wiersz zadań " + std::to_string(z + 1) + " wygląda jak znacznik części");
    w += l + "\n";
  }
  w += ZnacznikTestu + "\n";
  // Every question up to the last that holds anything, each in its place: an
  // empty one as "PYTANIE:" alone, with what the record keeps of it.
  auto pusty = [](const TPytanie& p) {
    return p.Tresc.Dlugosc == 0 && p.NrDobrej == 0 &&
           std::all_of(p.Odpowiedzi.begin(), p.Odpowiedzi.end(),
                       [](const TTekst<250>& o) { return o.Dlugosc == 0; });
  };
  std::size_t pytan = r.Pytania.size();
  while (pytan > 0 && pusty(r.Pytania[pytan - 1])) --pytan;
  for (std::size_t q = 0; q < pytan; ++q) {
    const TPytanie& p = r.Pytania[q];
    std::string co = "pytanie " + std::to_string(q + 1);
    // The reader skips empty lines between questions, so this one only helps the eye.
    if (q) w += "\n";
    // Empty answers are left out rather than written as a bare label, because the reader refuses a
    // label without text.
    if (p.Tresc.Dlugosc == 0) {
      w += "PYTANIE:\n";
      for (std::size_t j = 0; j < 4; ++j)
        if (p.Odpowiedzi[j].Dlugosc != 0)
          w += std::string(1, static_cast<char>('A' + j)) + ": " + tekst(p.Odpowiedzi[j], co) + "\n";
      // 0 means no right answer, and the line is then omitted. Another value outside 1..4 would
      // turn into a character that is not A to D.
      if (p.NrDobrej < 0 || p.NrDobrej > 4) throw blad(co + " ma dobrą odpowiedź spoza 1..4");
      if (p.NrDobrej) w += "DOBRA: " + std::string(1, static_cast<char>('A' + p.NrDobrej - 1)) + "\n";
      continue;
    }
    w += "PYTANIE: " + tekst(p.Tresc, co) + "\n";
    for (std::size_t j = 0; j < 4; ++j) {
      // CzytajPytanie requires four non-empty answers and a letter for a question with text, so a
      // gap is reported here instead of at import.
      if (p.Odpowiedzi[j].Dlugosc == 0) throw blad(co + " ma pustą odpowiedź " + std::string(1, 'A' + j));
      w += std::string(1, static_cast<char>('A' + j)) + ": " + tekst(p.Odpowiedzi[j], co) + "\n";
    }
    if (p.NrDobrej < 1 || p.NrDobrej > 4) throw blad(co + " nie ma dobrej odpowiedzi");
    w += "DOBRA: " + std::string(1, static_cast<char>('A' + p.NrDobrej - 1)) + "\n";
  }
  return w;
}

std::vector<TLekcja> CzytajLekcje(std::string_view tekst, const std::string& plik) {
  if (ZaczynaSie(tekst, "\xEF\xBB\xBF")) tekst.remove_prefix(3);  // editors' byte order mark
  Czytnik c{plik, {}};
  // The last line need not end in a newline: `nl` becomes the size, and `od` then passes it and
  // ends the loop. For "a\n" the second round finds an empty rest and breaks, so no extra line is
  // added.
  for (std::size_t od = 0; od <= tekst.size();) {
    std::size_t nl = tekst.find('\n', od);
    if (nl == std::string_view::npos) nl = tekst.size();
    std::string_view l = tekst.substr(od, nl - od);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    if (nl == tekst.size() && l.empty()) break;
    c.linie.push_back(l);
    od = nl + 1;
  }
  // The whole text is checked before any parsing, comments included, so the later code can count
  // characters by their lead bytes.
  for (std::size_t n = 0; n < c.linie.size(); ++n)
    if (std::size_t b = ZlyUtf8(c.linie[n]); b != std::string_view::npos)
      c.Blad(n + 1, "tekst nie jest w UTF-8 (bajt " + std::to_string(b + 1) + " wiersza)");

  std::vector<TLekcja> w;
  // Kind to header line, keyed by the parsed number, so "7" and "07" count as the same kind.
  std::map<int, int> gdzie;
  while (c.i < c.linie.size()) {
    std::string_view l = c.linie[c.i];
    if (c.Pomijalna(l)) {
      ++c.i;
      continue;
    }
    std::size_t nr = c.i + 1;
    if (!ZaczynaSie(l, PoczatekNaglowka))
      c.Blad(nr, "oczekiwano nagłówka „=== RODZAJ k ===” albo „=== RODZAJ k: nazwa ===”");
    auto cyfry = Czytnik::Naglowek(l);
    if (!cyfry) c.Blad(nr, "niepoprawny nagłówek; wzór: „=== RODZAJ k ===” albo „=== RODZAJ k: nazwa ===”");
    const int k = Czytnik::Rodzaj(*cyfry);
    if (!JestRodzajem(k))
      c.Blad(nr, "nieznany rodzaj " + std::string(*cyfry) + " (rodzaje to 1.." +
                     std::to_string(LiczbaRodzajowFunkcji) + ")");
    if (auto p = gdzie.find(k); p != gdzie.end())
      c.Blad(nr, "rodzaj " + std::to_string(k) + " już był w linii " + std::to_string(p->second));
    gdzie[k] = static_cast<int>(nr);
    // Rodzaj expects the line after the header. Without this step it would meet the header again
    // and report a missing tasks marker.
    ++c.i;
    w.push_back(c.Rodzaj(nr, k));
  }
  if (w.empty())
    throw ELekcja(plik + ":" + std::to_string(c.linie.size() ? c.linie.size() : 1) +
                  ": plik nie zawiera żadnej lekcji (nagłówka „=== RODZAJ k ===”)");
  return w;
}

// Both arrays are replaced whole, so tasks and questions that the lesson leaves empty also clear
// what the record had there.
void ZastosujLekcje(const TLekcja& l, TUstawienia& r) {
  r.Zadania = l.Zadania;
  r.Pytania = l.Pytania;
}

void ImportujLekcje(TMagazynUstawien& m, const std::vector<TLekcja>& lekcje) {
  using Bajty = std::array<std::uint8_t, RozmiarRekordu>;
  std::vector<Bajty> stare(lekcje.size());
  m.Otworz();
  // Raw bytes are kept so that everything outside the lesson's stretch goes back exactly as it was
  // read.
  for (std::size_t n = 0; n < lekcje.size(); ++n) m.CzytajSurowy(lekcje[n].Rodzaj, stare[n]);
  for (std::size_t n = 0; n < lekcje.size(); ++n) {
    auto r = std::make_unique<TUstawienia>();
    ZastosujLekcje(lekcje[n], *r);
    Bajty nowe;
    Serializuj(*r, nowe);
    // `nowe` comes from a fresh TUstawienia with defaults in its other fields. Only bytes 364 up
    // to but not including 38064 are taken from it, which keeps those defaults out of the file.
    std::copy(nowe.begin() + OdLekcji, nowe.begin() + DoLekcji, stare[n].begin() + OdLekcji);
    m.ZapiszSurowy(lekcje[n].Rodzaj, stare[n]);
  }
  m.Zamknij();
}

}  // namespace grafinka
