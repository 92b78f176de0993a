// SPDX-License-Identifier: GPL-3.0-or-later
// The one way messages reach the user: a modal box titled "Grafinka" with one
// OK button. Tests install a ZbieraczKomunikatow and read the exact texts.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <span>
#include <utility>
#include <vector>

class QWidget;

namespace grafinka {

class TSrodowisko;

enum class RodzajKomunikatu { informacja, blad, pytanie };

struct TKomunikat {
  RodzajKomunikatu Rodzaj;
  QString Tekst;
};

// Puts a top-level window, its frame included, in the middle of the available
// area of the active window's screen, whatever the window manager would choose.
void WysrodkujNaEkranie(QWidget* okno);

// Modal information box over the active window, in the middle of the screen;
// returns when OK is pressed.
void PokazKomunikat(const QString& tekst);
// A note in a box of the same look that does not block: shown over `nad`
// (the active window when null), and the call returns at once; the box
// closes itself when OK is pressed.
void PokazUwage(const QString& tekst, QWidget* nad = nullptr);
// Modal error box (critical icon), the same title and button.
void PokazBlad(const QString& tekst);
// A modal question of the same look with one button per answer (UTF-8, the
// first the default); returns the index of the button pressed. The box closes
// only by an answer (no Escape, no close box); -1 when the program's loop ends
// under it.
int ZapytajKomunikat(const QString& tekst, std::span<const char* const> odpowiedzi);
// The window the modal boxes belong to when no modal window is open (that one
// owns them), nullptr for the active one: a box is
// shown over it, and it is brought back to the front when the box closes, so
// a box raised while a newly shown window is not yet active leaves that
// window on top, not the one under it.
void UstawOknoKomunikatow(std::function<QWidget*()> okno);

// While an instance lives, messages are recorded instead of shown (no modal
// loop runs). Instances nest: the innermost one of the current environment
// (ui/Srodowisko.h) records.
class ZbieraczKomunikatow {
 public:
  ZbieraczKomunikatow();
  ~ZbieraczKomunikatow();
  ZbieraczKomunikatow(const ZbieraczKomunikatow&) = delete;
  ZbieraczKomunikatow& operator=(const ZbieraczKomunikatow&) = delete;

  const std::vector<TKomunikat>& Wszystkie() const { return komunikaty_; }
  QStringList Teksty() const;
  void Wyczysc() { komunikaty_.clear(); }
  void Dodaj(TKomunikat k) { komunikaty_.push_back(std::move(k)); }
  // The answers the next questions get, in order; a question with none left
  // gets its first (default) answer.
  void Odpowiadaj(std::initializer_list<int> odpowiedzi) {
    odpowiedzi_.insert(odpowiedzi_.end(), odpowiedzi);
  }
  int NastepnaOdpowiedz();

  // The innermost living instance, or nullptr.
  static ZbieraczKomunikatow* Biezacy();

 private:
  std::vector<TKomunikat> komunikaty_;
  std::deque<int> odpowiedzi_;
  TSrodowisko* srodowisko_;
  ZbieraczKomunikatow* poprzedni_;
};

}  // namespace grafinka
