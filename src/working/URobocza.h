// SPDX-License-Identifier: GPL-3.0-or-later
// The working window: toolbar, kind selector, options, tempo, coefficient
// tables, axis-limit fields, edit mode, saving and the y-for-x calculator.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "plot/Przeksztalcenia.h"
#include "plot/PunktyWykresu.h"
#include "plot/Skala.h"
#include "stan/Stan.h"
#include "working/GraniceOsi.h"
#include "working/MenuRysunku.h"
#include "working/PanelPrzeksztalcen.h"
#include "working/PolaWynikow.h"
#include "working/TabeleWspolczynnikow.h"
#include "working/WyborRodzaju.h"

class QCloseEvent;
class QLabel;
class QComboBox;
class QPushButton;
class QTimer;

namespace grafinka {

class TAplikacjaOkien;
class TMagazynUstawien;
struct TUstawienia;
class TPanel;
class TPrzyciskMyszy;
class GrupaOpcji;
class Suwak;
class TabelaWartosci;
class PoleEdycji;
class PoleWyboru;
class ObszarRysunku;
struct TObszarRysunku;
enum class TKierunek;

// Pause between frames for a tempo position; position 0 keeps `poprzednie`.
int OpoznienieTempa(int pozycja, int poprzednie);

class TFRobocza : public QWidget {
  Q_OBJECT
 public:
  explicit TFRobocza(TAplikacjaOkien& app);
  ~TFRobocza() override;

  // Run by the application object when the window is shown by the program or
  // becomes the active window again after the title window.
  void FormActivate();

  // --- Controls, by their names. Visible ones first. ---
  TPanel* PLiniowa;
  std::array<QLabel*, LiczbaRodzajowFunkcji + 1>
      Wzory{};  // LiniowaIm .. LogarytmicznaIm at the kind's number; [0] unused
  PoleEdycji* WartXE;
  PoleEdycji* WartYE;
  TPrzyciskMyszy* Zadania;
  TPrzyciskMyszy* Test;
  TPrzyciskMyszy* Zamknij;
  TPrzyciskMyszy* RysWykres;
  QLabel* Label5;
  QLabel* Label7;
  Suwak* TempoE;
  ObszarRysunku* Image1;
  // DlaZeraE, Zerowe1E, Zerowe2E, Edit1..Edit3 and the symbols beside them.
  TPolaWynikow& Wyniki() const { return *wyniki_; }
  // XminE, XmaxE, YminE, YmaxE.
  TGraniceOsi& Granice() const { return *granice_; }
  // WspA, WspB, WspC.
  TTabeleWspolczynnikow& Tabele() const { return *tabele_; }
  // WyborWykresu.
  TWyborRodzaju& Wybor() const { return *wybor_; }

  // The window's own phase and entry permission: "poczatek" while the
  // activation runs, "koniec" after it; the result of the entry check made
  // when a table or limit field last got the focus (empty counts as allowed).
  FazaT FazaAktywacji() const { return fazaAktywacji_; }
  TakNie PoleDostepne() const { return poleDostepne_; }

  // Hidden at every activation.
  TPrzyciskMyszy* Zapisz;
  GrupaOpcji* LiczbaWykresow;
  GrupaOpcji* WartAB;
  GrupaOpcji* SkalaOsiOXOY;
  GrupaOpcji* Podzialka;
  TPrzyciskMyszy* Czysc;
  TPrzyciskMyszy* Edytuj;
  TPrzyciskMyszy* EditStop;
  TPrzyciskMyszy* WLewo1;
  TPrzyciskMyszy* WPrawo1;
  TPrzyciskMyszy* WGore1;
  TPrzyciskMyszy* WDol1;

  // The 22 controls hidden at every activation, in the order they are hidden.
  std::array<QWidget*, 22> Ukryte() const;

  // Full edition only (nullptr in the other): the grey panels behind the 22
  // controls, beside the toolbar and right of the drawing area.
  // Designed client sizes; the full edition's fits a 1024 x 768 screen.
  static constexpr int SzerokoscTrygonometryczna = 812;
  static constexpr int WysokoscTrygonometryczna = 591;
  static constexpr int SzerokoscPelna = 1024;
  static constexpr int WysokoscPelna = 617;
  // The bounding box of the controls from the origin: below and right of it
  // the designed size holds only an empty margin.
  static constexpr int SzerokoscTresciTrygonometrycznej = 780;
  static constexpr int SzerokoscTresciPelnej = 1020;
  static constexpr int WysokoscTresci = 556;
  TPanel* PPasekDodatkowy = nullptr;
  TPanel* PKolumnaDodatkowa = nullptr;

  // --- Handlers (each runs inside the error boundary). ---
  void LiczbaWykresowClick();
  void WartABClick();
  void SkalaOsiOXOYClick();
  void PodzialkaClick();
  void TempoEChange();
  void CzyscMouseDown(Qt::MouseButton przycisk);
  void ZadaniaMouseDown(Qt::MouseButton przycisk);
  void TestMouseDown(Qt::MouseButton przycisk);
  void ZamknijMouseDown(Qt::MouseButton przycisk);
  void RysWykresMouseDown(Qt::MouseButton przycisk);
  void FormClose();
  void PWartosciABCPopup();
  void PSkalaOsiPopup();
  void PPodzialkaOsiPopup();
  // The shift arrows: right button opens their help; the shifts come with the graphs.
  void StrzalkaMouseDown(TPrzyciskMyszy* strzalka, Qt::MouseButton przycisk);

  void EdytujMouseDown(Qt::MouseButton przycisk);
  void EditStopMouseDown(Qt::MouseButton przycisk);
  void ZapiszMouseDown(Qt::MouseButton przycisk);
  // The calculator.
  bool WartXEKeyPress(QChar znak);
  void WartXEKeyUp();
  bool WartYEKeyPress(QChar znak);

  // The drawing area's menu with its entries and their handlers.
  TMenuRysunku& Menu() const { return *menu_; }

  // Every control that Tab may reach, in the window's order (left to right,
  // top to bottom); Tab skips those hidden, disabled or not usable now.
  std::vector<QWidget*> KolejnoscFokusu() const;
  bool DostepnaDlaTab(const QWidget* w) const;
  // What the drawing area says to assistive technology: "Nic nie narysowano"
  // for an empty text, else the text ("Wykres funkcji y = sin x, ...").
  void OpiszRysunek(const QString& tekst = {});
  // `wzorzec` with the current kind's formula for %1; empty without a kind.
  QString WzorRodzaju(const QString& wzorzec) const;
  QLabel* OdczytPrezentacji = nullptr;  // the readout of a stopped presentation
  // After "Kąty w stopniach": y, the transformations' proposals and features in the new unit.
  void ZmienionaJednostkaKatow();
  // The first graph slot still on the drawing area (for the printed caption).
  int PierwszyWykres() const { return pierwszyWykres_; }

  // Transformations y = a·f(b·x + c) + d of the trigonometric kinds.
  TPanelPrzeksztalcen& Przeksztalcenia() const { return *przeksztalcenia_; }
  // The markers of the graph drawn last; a press of RysWykres resets their flags.
  const TZnaczniki& Znaczniki() const { return znaczniki_; }
  TZnaczniki& Znaczniki() { return znaczniki_; }

  // --- Operations. ---
  void WylaczEdycje();
  void WlaczEdycje(int rodzaj);
  void ObliczY(int rodzaj);

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool focusNextPrevChild(bool dalej) override;

 private:
  // The entry check and key filter of edit mode, shared with the window's value controls.
  friend class TGraniceOsi;
  friend class TTabeleWspolczynnikow;
  friend class TWyborRodzaju;
  friend class TPanelPrzeksztalcen;
  // The first graph slot still on the drawing area (for the printed caption).
  int pierwszyWykres_ = 1;
  TStan& S();
  TStanRoboczy& R();
  const TStan& S_() const;
  const TStanRoboczy& R_() const;
  void Nazwij();
  // A save found them changed in the file: the file's own values, limits,
  // options and tempo of kind k into the table and the controls.
  void WczytajWlasne(int k);
  TMagazynUstawien& M();
  const TUstawienia& RekordBiezacy();
  TObszarRysunku Obszar();

  void Zbuduj();
  void ZbudujUkryte();
  void UlozPelne();  // URoboczaPelna.cpp
  void PolaczZdarzenia();
  void PokazOdczyt(const QString& tekst);
  void WczytajPreferencje();
  bool preferencjeWczytane_ = false;
  TZnaczniki znaczniki_;

  // Steps shared by activation and kind change.
  void ZastosujWzor();
  void UstawZapamietaneOpcje();  // step 9 of the activation
  // Step 10; the result fields too unless told otherwise (they describe the drawing).
  void WypelnijKatalogiem(bool polaWynikow = true);
  void UstawPodzialkeStartowa();  // step 11 (first half)
  void ZastosujPolaWynikow(bool wszystkie);
  void OdswiezWspolczynniki();
  void OdswiezSkale();
  void SprawdzPodzialke();
  void PrzerysujPoZmianieOpcji(TakNie TStanRoboczy::*flaga);
  void CzyscXY();
  void CzyscWyniki();  // WartXE, WartYE and the result fields

  // Edit mode.
  void SprawdzWejscie(QWidget* kontrolka);
  // A refused entry into a table hands the focus back to the value control
  // that had it, with the entry permission it had.
  void OddajFokus(QWidget* poprzedni, TakNie dostep);
  void SprawdzZnak(QChar znak);

  TPodzialka PodzialkaBiezaca() const;
  // The scale of kind `rodzaj` from the four limit fields and the axis division.
  void UstawSkaleZPol(int rodzaj);

  // Graphs of the algebraic kinds (URoboczaWykresy.cpp): the draw command's
  // branch for kinds other than 5..8, the coefficient check, the next graph,
  // one graph drawn into the area with its result fields, the shift.
  void RysujAlgebraicznie();
  bool SprawdzWspolczynniki();
  void RysujKolejny();
  void RysujFunkcje(int tryb, int nrWykresu);
  void Przesun(TKierunek k);

  // The kind change to the kind `tekst` names (TWyborRodzaju runs it).
  void ZmienRodzaj(const QString& tekst);

  TAplikacjaOkien& app_;
  FazaT fazaAktywacji_ = FazaT::puste;
  TakNie poleDostepne_ = TakNie::puste;
  std::unique_ptr<TPolaWynikow> wyniki_;
  std::unique_ptr<TGraniceOsi> granice_;
  std::unique_ptr<TTabeleWspolczynnikow> tabele_;
  std::unique_ptr<TWyborRodzaju> wybor_;
  std::unique_ptr<TPanelPrzeksztalcen> przeksztalcenia_;
  std::unique_ptr<TMenuRysunku> menu_;
  bool rekordyWczytane_ = false;  // set once WczytajWszystkie has succeeded
  bool fokusWraca_ = false;       // OddajFokus is moving the focus: no entry check
};

}  // namespace grafinka
