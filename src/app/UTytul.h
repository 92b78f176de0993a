// SPDX-License-Identifier: GPL-3.0-or-later
// The title window: the program's main window and home screen, with the
// picture, the kind buttons, About, close and the teacher's password panel.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <span>
#include <vector>

#include "lessons/PoleHasla.h"
#include "rodzaje/Rodzaje.h"

class QLabel;
class QPushButton;

namespace grafinka {

class TAplikacjaGrafinki;
class TPrzyciskMyszy;
class TPanel;
class TRamka;
class PoleEdycji;
struct TOpisPrzyciskuObrazka;

class TFTytul : public QWidget {
  Q_OBJECT
 public:
  explicit TFTytul(TAplikacjaGrafinki& app);
  ~TFTytul() override;

  // Client size that holds the whole designed content.
  static constexpr int Szerokosc = 800;
  static constexpr int Wysokosc = 560;

  void FormCreate();
  void FormActivate();

  void LiniowaClick();
  void ParabolaClick();
  void HiperbolaClick();
  void ElipsaClick();
  void SinusoidaClick();
  void CosinusoidaClick();
  void TangensClick();
  void CotangensClick();
  void PotegowaClick();
  void WykladniczaClick();
  void LogarytmicznaClick();
  void OProgramieClick();
  void ZamknijClick();

  // Key filter of Edit1: true passes the character on, false discards it
  // after telling the user what may be typed.
  bool Edit1KeyPress(QChar znak);
  void BitBtn1Click();
  void Button3Click();
  void Button4Click();
  void Button1Click();
  void Button2Click();

  // The three operations on the numbered buttons (flags of Wybrany).
  void WybierzFlage(int n);
  void ZastosujFlagi();
  void WlaczWszystkie();
  // Button of flag n (1..13): kinds 1..11, Zamknij, OProgramie; nullptr for
  // another number and for a kind without a button here.
  TPrzyciskMyszy* PrzyciskFlagi(int n) const;
  // Liniowa, Parabola, Hiperbola, Elipsa, Potegowa, Wykladnicza, Logarytmiczna
  // (kinds 1 to 4 and 9 to 11): shown only in the full edition.
  std::vector<TPrzyciskMyszy*> PrzyciskiAlgebraiczne() const;
  // Every control that Tab may reach, in the window's order.
  std::vector<QWidget*> KolejnoscFokusu() const;

  // The picture of Image1 with the texts drawn into it.
  const QImage& ObrazTytulu() const { return obraz_; }

  // Controls, named as in the design.
  QLabel* Image1;
  TRamka* Shape1;
  TPrzyciskMyszy* Zamknij;
  TPrzyciskMyszy* OProgramie;
  TPanel* Panel1;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  TPrzyciskMyszy* Sinusoida;
  TPrzyciskMyszy* Cosinusoida;
  TPrzyciskMyszy* Tangens;
  TPrzyciskMyszy* Cotangens;
  TPrzyciskMyszy* Liniowa;
  TPrzyciskMyszy* Parabola;
  TPrzyciskMyszy* Hiperbola;
  TPrzyciskMyszy* Elipsa;
  TPrzyciskMyszy* Potegowa;
  TPrzyciskMyszy* Wykladnicza;
  TPrzyciskMyszy* Logarytmiczna;
  TPanel* PHaslo;
  QLabel* Label1;
  QLabel* Image2;
  TPoleHasla* Edit1;  // masks what the teacher types, like the lesson windows' entries
  QPushButton* BitBtn1;
  TPanel* PCzyZapisac;
  QLabel* Label2;
  QLabel* Label3;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button2;
  QPushButton* Button1;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  bool focusNextPrevChild(bool dalej) override;

 private:
  void PrzyciskRodzaju(TRodzaj rodzaj);
  // Gives back the buffer of the window's pixels while the working window covers it.
  void ZwolnijBufor();
  void ZmniejszBufor();
  void ZwolnijObraz();
  // Whether the working window, opened from here, covers this window now.
  bool Przykryte() const;
  bool przykryte_ = false;
  // The title picture for the screen's ratio, without the texts.
  void WczytajObraz();
  // The texts drawn into the picture (made again first if it was dropped).
  void RysujNapisy();
  TPrzyciskMyszy* UtworzPrzycisk(const char* nazwa, int x, int y, const QString& obrazek);
  // The constructor's steps; the controls themselves stand in tables in the source.
  void UtworzObraz();
  void UtworzPrzyciski(std::span<const TOpisPrzyciskuObrazka> opisy);
  void UtworzEtykiety(TPanel* TFTytul::*panel);
  void UtworzPrzyciskiPolecen(TPanel* TFTytul::*panel);
  void UtworzPanelHasla();
  // A handler run inside the error boundary.
  std::function<void()> Chronione(void (TFTytul::*h)());

  TAplikacjaGrafinki& app_;
  QImage obraz_;
  bool hasloWpisane_ = false;  // Edit1 holds text the user typed, not its initial "Hasło"
};

// Characters the password box accepts: digits, Backspace, the Latin and the
// Polish letters.
bool ZnakHasla(QChar znak);

}  // namespace grafinka
