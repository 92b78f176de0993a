// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/SiatkaTestu.h"

namespace grafinka {

namespace {

// Carries a test between the stored questions and the 50-row grid, and checks and scores the marks
// in it. WczytajTest fills the grid; SprawdzWpisy is the check to pass before ZapiszPytania copies
// it back. Blocks count from 1 but r.Pytania from 0, hence the q - 1.
QString Tekst(const TTekst<250>& t) { return QString::fromStdString(t.Utf8()); }
void Ustaw(TTekst<250>& t, const QString& s) { t.UstawUtf8(s.toStdString()); }

}  // namespace

// Answers count from 1, so the 0 returned for a stored 7, say, matches no answer in OcenTest and
// marks nothing in PokazOdpowiedzi.
int DobraOdpowiedz(const TPytanie& p) { return p.NrDobrej >= 1 && p.NrDobrej <= 4 ? p.NrDobrej : 0; }

void WczytajTest(const TUstawienia& r, TSiatkaTestu& s) {
  int wiersz = 0;
  for (const TPytanie& p : r.Pytania) {
    // Tested once per question: a block starting at row 45 still fills rows 45 to 49.
    if (wiersz >= WierszeTestu) break;
    const QString tresc = Tekst(p.Tresc);
    s(wiersz++, 0) = tresc;
    // Rows below keep what s held before, so s should start empty.
    if (tresc.isEmpty()) break;
    for (const auto& o : p.Odpowiedzi) s(wiersz++, 0) = Tekst(o);
  }
}

int PoliczMozliwe(const TUstawienia& r) {
  int n = 0;
  for (const TPytanie& p : r.Pytania)
    if (DobraOdpowiedz(p) != 0) ++n;
  return n;
}

bool SprawdzZaznaczenia(const TSiatkaTestu& s) {
  for (int q = 1; q <= PytaniaTestu; ++q) {
    const int w = WierszPytania(q);
    if (s(w, 0).isEmpty()) continue;
    int znaki = 0;
    for (int k = 1; k <= 4; ++k)
      if (s(w + k, 1) == Znacznik) ++znaki;
    if (znaki > 1) return false;
  }
  return true;
}

int LiczbaZaznaczen(const TSiatkaTestu& s) {
  int n = 0;
  for (int w = 0; w < WierszeTestu; ++w)
    if (s(w, 1) == Znacznik) ++n;
  return n;
}

int OcenTest(const TSiatkaTestu& s, const TUstawienia& r) {
  int punkty = 0;
  for (int q = 1; q <= PytaniaTestu; ++q) {
    const int w = WierszPytania(q);
    const int dobra = DobraOdpowiedz(r.Pytania[q - 1]);
    int znaki = 0;
    bool dobraZaznaczona = false;
    for (int k = 1; k <= 4; ++k) {
      if (s(w + k, 1) != Znacznik) continue;
      ++znaki;
      if (k == dobra) dobraZaznaczona = true;
    }
    // With 3 as the right answer, a mark on 3 alone scores; marks on 2 and 3 do not.
    if (znaki == 1 && dobraZaznaczona) ++punkty;
  }
  return punkty;
}

void PokazOdpowiedzi(const TUstawienia& r, TSiatkaTestu& s) {
  for (int q = 1; q <= PytaniaTestu; ++q) {
    // A question behind the first empty one is not in the grid: a mark in
    // its empty rows would look like a row left from an earlier edit.
    if (s(WierszPytania(q), 0).isEmpty()) continue;
    // For q = 3 and answer 2 the row is 10 + 2 = 12.
    if (const int dobra = DobraOdpowiedz(r.Pytania[q - 1])) s(WierszPytania(q) + dobra, 1) = Znacznik;
  }
}

bool SprawdzWpisy(const TSiatkaTestu& s) {
  for (int q = 1; q <= PytaniaTestu; ++q) {
    const int w = WierszPytania(q);
    const bool jestPytanie = !s(w, 0).isEmpty();
    int znaki = 0;
    for (int k = 1; k <= 4; ++k) {
      const bool jestOdpowiedz = !s(w + k, 0).isEmpty();
      // Fails a question with only three answers as well as an answer under an empty question.
      if (jestOdpowiedz != jestPytanie) return false;
      if (!jestOdpowiedz) continue;
      const QString& znak = s(w + k, 1);
      if (znak == Znacznik)
        ++znaki;
      else if (!znak.isEmpty())
        return false;
    }
    if (znaki > 1 || (znaki == 0 && jestPytanie)) return false;
  }
  return true;
}

void ZapiszPytania(const TSiatkaTestu& s, TUstawienia& r) {
  for (int q = 1; q <= PytaniaTestu; ++q) {
    TPytanie& p = r.Pytania[q - 1];
    const int w = WierszPytania(q);
    // Stored even when empty, since WczytajTest stops at an empty question.
    Ustaw(p.Tresc, s(w, 0));
    if (s(w, 0).isEmpty()) {
      p.NrDobrej = 0;
      continue;
    }
    for (int k = 1; k <= 4; ++k) {
      Ustaw(p.Odpowiedzi[k - 1], s(w + k, 0));
      // Without a mark the old number would stay, and of two marks the later would win;
      // SprawdzWpisy rules out both.
      if (s(w + k, 1) == Znacznik) p.NrDobrej = k;
    }
  }
}

}  // namespace grafinka
