// SPDX-License-Identifier: GPL-3.0-or-later
#include "druk/Zapis.h"

#include <QTextCharFormat>

namespace grafinka::druk {

namespace {

class TPrzeksztalcenie {
 public:
  explicit TPrzeksztalcenie(const QString& t) : t_(t) {}

  TZapis Wynik() {
    Przetworz(0, t_.size());
    return std::move(z_);
  }

 private:
  const QString& t_;
  TZapis z_;

  bool Litera(qsizetype i) const { return i >= 0 && i < t_.size() && t_[i].isLetter(); }

  // `slowo` at i as a token of its own, not a part of a longer word
  // (`pi` in "2pi" or "pi/2", never in "pisz" or "wpisz").
  bool Slowo(qsizetype i, qsizetype koniec, QStringView slowo) const {
    return i + slowo.size() <= koniec && QStringView(t_).mid(i, slowo.size()) == slowo && !Litera(i - 1) &&
           (i + slowo.size() >= koniec || !Litera(i + slowo.size()));
  }

  // The ')' that closes the '(' at i, before koniec; -1 if none.
  qsizetype Zamkniecie(qsizetype i, qsizetype koniec) const {
    int glebokosc = 0;
    for (qsizetype j = i; j < koniec; ++j) {
      if (t_[j] == u'(') ++glebokosc;
      if (t_[j] == u')' && --glebokosc == 0) return j;
    }
    return -1;
  }

  // An interval opened at i by '<' or '(' and closed by '>' (or by ')' after
  // '<'): its closing bracket, or -1. Inside: one ';', no space next to the
  // brackets (so "x < 0; y > 1" is no interval).
  qsizetype Przedzial(qsizetype i, qsizetype koniec) const {
    const QChar otwarcie = t_[i];
    for (qsizetype j = i + 1; j < koniec; ++j) {
      const QChar c = t_[j];
      if (c == u'<' || c == u'(' || (c == u')' && otwarcie == u'(')) return -1;
      if (c == u'>' || c == u')') {
        const QStringView w = QStringView(t_).mid(i + 1, j - i - 1);
        if (w.count(u';') != 1 || w.front().isSpace() || w.back().isSpace()) return -1;
        return j;
      }
    }
    return -1;
  }

  // At i a root "pierw(" or "pierwN(" with its closing bracket and something
  // inside: the number of the degree's digits; -1 otherwise.
  qsizetype StopienPierwiastka(qsizetype i, qsizetype koniec) const {
    if (Litera(i - 1) || QStringView(t_).mid(i, 5) != u"pierw") return -1;
    qsizetype j = i + 5;
    while (j < koniec && t_[j].isDigit()) ++j;
    if (j >= koniec || t_[j] != u'(' || Zamkniecie(j, koniec) <= j + 1) return -1;
    return j - i - 5;
  }

  // What a '^' or '_' at i raises or lowers: a bracketed group (brackets
  // dropped) or a run of letters and digits with a decimal comma, after an
  // optional minus. Returns [od, do) of the source and the end to skip to.
  bool Indeks(qsizetype i, qsizetype koniec, qsizetype& od, qsizetype& d, qsizetype& dalej) const {
    qsizetype j = i + 1;
    if (j < koniec && t_[j] == u'(') {
      const qsizetype z = Zamkniecie(j, koniec);
      if (z < 0 || z == j + 1) return false;
      od = j + 1;
      d = z;
      dalej = z + 1;
      return true;
    }
    od = j;
    if (j < koniec && t_[j] == u'-') ++j;
    const qsizetype poczatek = j;
    while (j < koniec && t_[j].isLetterOrNumber()) ++j;
    while (j + 1 < koniec && t_[j] == u',' && t_[j - 1].isDigit() && t_[j + 1].isDigit()) {
      ++j;
      while (j < koniec && t_[j].isDigit()) ++j;
    }
    if (j == poczatek) return false;
    d = dalej = j;
    return true;
  }

  void Zakres(qsizetype od, const QTextCharFormat& f) {
    if (z_.Tekst.size() > od)
      z_.Formaty.append({static_cast<int>(od), static_cast<int>(z_.Tekst.size() - od), f});
  }

  void Przetworz(qsizetype i, qsizetype koniec) {
    while (i < koniec) {
      const QChar c = t_[i];
      const QChar nast = i + 1 < koniec ? t_[i + 1] : QChar();
      if (QStringView(t_).mid(i, 3) == u"..." && i + 3 <= koniec) {
        z_.Tekst += QChar(0x2026);
        i += 3;
      } else if (nast == u'=' && (c == u'>' || c == QChar(0x203A))) {
        z_.Tekst += QChar(0x2265);
        i += 2;
      } else if (nast == u'=' && (c == u'<' || c == QChar(0x2039))) {
        z_.Tekst += QChar(0x2264);
        i += 2;
      } else if ((c == u'<' || c == u'(') && Przedzial(i, koniec) >= 0) {
        const qsizetype z = Przedzial(i, koniec);
        z_.Tekst += c == u'<' ? QChar(0x27E8) : c;
        Przetworz(i + 1, z);
        z_.Tekst += t_[z] == u'>' ? QChar(0x27E9) : t_[z];
        i = z + 1;
      } else if (Slowo(i, koniec, u"pi")) {
        z_.Tekst += QChar(0x03C0);
        i += 2;
      } else if (Slowo(i, koniec, u"nieskonczonosc")) {
        z_.Tekst += QChar(0x221E);
        i += 14;
      } else if (qsizetype n = StopienPierwiastka(i, koniec); n >= 0) {
        // pierw(3) -> √3, pierw4(x) -> ⁴√x: the degree raised before the sign.
        const qsizetype nawias = i + 5 + n;
        const qsizetype z = Zamkniecie(nawias, koniec);
        if (n > 0) {
          const qsizetype od = z_.Tekst.size();
          z_.Tekst += QStringView(t_).mid(i + 5, n);
          QTextCharFormat f;
          f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
          Zakres(od, f);
        }
        z_.Tekst += QChar(0x221A);
        const qsizetype od = z_.Tekst.size();
        Przetworz(nawias + 1, z);
        QTextCharFormat f;
        f.setFontOverline(true);
        Zakres(od, f);
        i = z + 1;
      } else if (qsizetype od, d, dalej; (c == u'^' || c == u'_') && Indeks(i, koniec, od, d, dalej)) {
        const qsizetype poczatek = z_.Tekst.size();
        Przetworz(od, d);
        QTextCharFormat f;
        f.setVerticalAlignment(c == u'^' ? QTextCharFormat::AlignSuperScript
                                         : QTextCharFormat::AlignSubScript);
        Zakres(poczatek, f);
        i = dalej;
      } else if (c == u'*') {
        z_.Tekst += QChar(0x00B7);
        ++i;
      } else if (c == u'-') {
        // "---" stays; so does the hyphen inside a word ("biało-czerwony").
        qsizetype j = i;
        while (j < koniec && t_[j] == u'-') ++j;
        const bool lacznik = Litera(i - 1) && Litera(i + 1) && (Litera(i - 2) || Litera(i + 2));
        if (j - i > 1 || lacznik)
          z_.Tekst += QStringView(t_).mid(i, j - i);
        else
          z_.Tekst += QChar(0x2212);
        i = j;
      } else {
        z_.Tekst += c;
        ++i;
      }
    }
  }
};

}  // namespace

TZapis ZapisMatematyczny(const QString& tekst) { return TPrzeksztalcenie(tekst).Wynik(); }

}  // namespace grafinka::druk
