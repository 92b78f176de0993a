// SPDX-License-Identifier: GPL-3.0-or-later
// Processing pending events during long drawings and the pause between frames.
// Both are ours so that tests can run a drawing without waiting.
#pragma once

#include <functional>
#include <vector>

namespace grafinka {

// Processes the pending events once (repaints, clicks, timers), then returns.
void PrzetworzZdarzenia();

// Waits ms milliseconds while events keep being processed, so the window stays
// responsive. ms <= 0 processes pending events once. Returns early when
// PrzerwijPauze() is called during the wait or the application is quitting.
void Pauza(int ms);
// Ends the pause that is running now (if any).
void PrzerwijPauze();

// Frames on the screen. A drawing can copy frames faster than the display
// shows them; a frame replaced before the next refresh never reaches the eye.
// CzekajNaKlatke waits, events flowing, until the frame shown last has been on
// the screen for one refresh period of a display refreshing `odswiezanieHz`
// times a second (60 when unknown); KlatkaPokazana marks a frame just copied.
// Ended early by PrzerwijPauze; no waiting in the no-pause mode.
void CzekajNaKlatke(double odswiezanieHz);
void KlatkaPokazana();

// Test hooks.
// On: Pauza(ms) only processes the pending events once and returns at once.
void UstawTrybBezPauz(bool wlaczony);
bool TrybBezPauz();
// Every Pauza call is counted and recorded with its ms (the first 10000 since the last reset).
int LicznikPauz();
const std::vector<int>& OstatniePauzy();
void ZerujLicznikPauz();
// Calls of PrzetworzZdarzenia (the pause's own event processing is not counted).
int LicznikPrzetworzen();
void ZerujLicznikPrzetworzen();
// Called at the start of every Pauza with its ms, e.g. to click something in
// the middle of an animation. An empty function removes it.
void UstawSluchaczaPauzy(std::function<void(int ms)> sluchacz);

}  // namespace grafinka
