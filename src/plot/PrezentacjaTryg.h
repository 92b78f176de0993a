// SPDX-License-Identifier: GPL-3.0-or-later
// The trigonometric presentation on screen: painting one frame description
// into the bitmap, and the 100-frame loop that the draw command runs.
#pragma once

#include <QImage>
#include <functional>

#include "plot/Prezentacja.h"
#include "plot/Przeksztalcenia.h"
#include "plot/Uklad.h"  // TObszarRysunku
#include "stan/Stan.h"

namespace grafinka {

// Paints frame f into `bitmapa` (761 x 436, RGB32). The label pictures are
// loaded from the current folder at their use; a missing or unreadable one
// throws the file error (EBladPliku "File not found", ...) and leaves the
// bitmap half painted.
// With a recorder the frame's shapes are noted there too.
void RysujKlatke(QImage& bitmapa, const TKlatka& f, TZapisRysunku* zapis = nullptr);
// The same with another way of getting a picture by its file name (for
// measuring what the loads cost).
using TWczytywanieObrazka = std::function<QImage(const QString& nazwa)>;
void RysujKlatke(QImage& bitmapa, const TKlatka& f, const TWczytywanieObrazka& wczytaj,
                 TZapisRysunku* zapis = nullptr);

// What the working window hands to the presentation.
struct TOknoPrezentacji {
  // The drawing area: its left and top in window pixels (PozycjaObrazuX/Y) and
  // the copy of BitmapWykresu onto it, called once per finished frame.
  TObszarRysunku Obszar;
  // Writes the three result fields; called at the start and whenever a text changes.
  std::function<void(const TWynikiPrezentacji&)> Wyniki;
  // false once the window is gone or closed; the run then ends within one
  // frame and nothing more is drawn or copied. Empty: the window never goes away.
  std::function<bool()> OknoIstnieje;
  // While the presentation is stopped: the readout of the frame shown
  // (TekstOdczytu); an empty text once it goes on or ends.
  std::function<void(const QString&)> Odczyt;
};

// How long a stopped presentation waits between looks at its controls; a key
// or menu entry ends the wait at once (PrzerwijPauze).
inline constexpr int PauzaZatrzymania = 100;

enum class WynikPrezentacji { zakonczona, przerwana };

// Runs the whole presentation for stan.NrFunkcji (5..8; other kinds return at
// once as zakonczona without drawing). It first copies the area's place into
// roboczy.PozycjaObrazuX/Y, as every drawing of the area does. Every frame processes pending events
// once, paints into stan.BitmapWykresu, pauses roboczy.Opoznienie ms (read
// anew each frame, so the tempo slider acts during the run) and copies the
// bitmap through okno.Obszar.Pokaz. Ends early (przerwana) when stan.Zamykanie is
// set or okno.OknoIstnieje() answers false. A missing label picture throws
// its file error out of the call; the frame in progress is then not shown.
// The caller holds Zajety around the call (and releases it on an error).
//
// roboczy.Prezentacja is the teacher's hold on the run: Trwa while it runs;
// Zatrzymana set (by a key or the menu) stops it after the frame being shown,
// and while stopped a Cel other than Klatka shows that frame exactly as the
// run draws it (the run replayed from frame 1 without drawing); cleared, the
// run goes on from the frame shown. Stopped, it still ends when the window
// closes, as a running one does.
//
// The draw command calls it in one line, e.g.
//   PrezentacjaTryg(S(), R(), {Obszar(), [this](const TWynikiPrezentacji& w) { PiszWyniki(w); },
//                              [okno = QPointer<QWidget>(this)] { return okno && okno->isVisible(); }});
WynikPrezentacji PrezentacjaTryg(TStan& stan, TStanRoboczy& roboczy, const TOknoPrezentacji& okno);

// The passage from y = f(x) to y = a·f(b·x + c) + d for stan.NrFunkcji over
// the presentation's layout, one frame per step of PrzejsciePrzeksztalcenia
// (one frame of `cel` alone when it is f itself), each frame processing
// events, painting, pausing roboczy.Opoznienie ms and copying as the
// presentation does, and ending early in the same way. The result fields are
// written once, at the end.
WynikPrezentacji AnimujPrzeksztalcenie(TStan& stan, TStanRoboczy& roboczy, const TOknoPrezentacji& okno,
                                       const TPrzeksztalcenie& cel);

}  // namespace grafinka
