// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's one menu, opened by the right button on the drawing area
// (or Shift+F10, the Menu key while it has the focus): "Kopiuj rysunek",
// "Zapisz rysunek jako…", "Drukuj rysunek…" (also Ctrl+C, Ctrl+S, Ctrl+P
// while no text is being edited), a separator, then "Kąty w stopniach"
// (checkable), "Przekształcenia…" and "Zatrzymaj" / "Wznów". Nothing acts
// while Zajety except the presentation's hold, which acts only during a
// presentation, as do Space, the arrows, Home and End on the drawing area.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QAction;
class QMenu;

namespace grafinka {

class TAplikacjaOkien;
class TFRobocza;

class TMenuRysunku : public QObject {
 public:
  // The menu of the window's drawing area, its shortcuts on the window.
  TMenuRysunku(TFRobocza& okno, TAplikacjaOkien& app);

  QMenu* PRysunek = nullptr;
  QAction* AKatyWStopniach = nullptr;
  QAction* APrzeksztalcenia = nullptr;
  QAction* AZatrzymaj = nullptr;
  // Marks an entry of PRysunek that acts while a drawing runs.
  static void DostepnaWTrakcie(QAction* pozycja);

  // --- Handlers (each runs inside the error boundary). ---
  void Image1MouseDown(Qt::MouseButton przycisk, QPoint pozycja);
  void KopiujRysunekClick();
  void ZapiszRysunekClick();
  void DrukujRysunekClick();
  void KatyWStopniachClick();
  void ZatrzymajClick();
  // A key pressed on the drawing area; false: not one of the presentation's.
  bool Image1KeyDown(int klawisz);

 private:
  enum class TRysunek { kopiuj, zapisz, drukuj };
  void Rysunek(TRysunek co);         // guarded
  void WykonajRysunek(TRysunek co);  // with Zajety already taken
  bool PoleMaFokus() const;
  // Before the menu opens: the check of the angles and the text of the hold.
  void UstawMenuRysunku();

  TFRobocza& okno_;
  TAplikacjaOkien& app_;
  QString folderRysunkow_;  // where the last drawing was saved this session; empty before
};

}  // namespace grafinka
