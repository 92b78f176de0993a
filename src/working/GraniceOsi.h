// SPDX-License-Identifier: GPL-3.0-or-later
// The working window's axis-limit fields XminE, XmaxE, YminE, YmaxE (hidden in
// the trigonometric edition): their key filter, reading a typed limit into
// the kind's record, Enter to the next field, their help. The entry check of
// edit mode, which the coefficient tables share, stays the window's.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <string>

class QColor;
class QLabel;
class QWidget;

namespace grafinka {

class TAplikacjaOkien;
class TFRobocza;
class PoleEdycji;

class TGraniceOsi : public QObject {
 public:
  TGraniceOsi(TFRobocza& okno, TAplikacjaOkien& app);

  // The four fields on the window at their designed places, read-only.
  void Zbuduj(QWidget* okno);

  // --- Controls, by their names. ---
  PoleEdycji* XminE = nullptr;
  PoleEdycji* XmaxE = nullptr;
  PoleEdycji* YminE = nullptr;
  PoleEdycji* YmaxE = nullptr;
  // Full edition only (nullptr in the other): the labels Xmin, Xmax, Ymin, Ymax.
  std::array<QLabel*, 4> EtykietyGranic{};
  std::array<PoleEdycji*, 4> Pola() const { return {XminE, XmaxE, YminE, YmaxE}; }

  // --- Handlers (XminEEnter, XminEKeyPress, XminEKeyUp, XminEMouseDown, ...). ---
  void GranicaEnter(PoleEdycji* f);
  bool GranicaKeyPress(PoleEdycji* f, QChar znak);  // false discards the character
  void GranicaKeyUp(PoleEdycji* f);
  void GranicaMouseDown(PoleEdycji* f, Qt::MouseButton przycisk);

  // The limits as typed (UTF-8), Xmin, Xmax, Ymin, Ymax.
  std::array<std::string, 4> Teksty() const;
  // The catalogue's texts, shown from their beginning.
  void Wpisz(const std::array<QString, 4>& teksty);
  void UstawKolorTekstu(const QColor& kolor);
  void UstawEdycje(bool wlaczona);

 private:
  PoleEdycji* NastepnaGranica(PoleEdycji* f) const;
  void CzytajGranice(PoleEdycji* f, int rodzaj);

  TFRobocza& okno_;
  TAplikacjaOkien& app_;
};

}  // namespace grafinka
