// SPDX-License-Identifier: GPL-3.0-or-later
// The error boundary: every event handler runs inside Chron, so an error ends
// only that handler, is shown in the error box titled "Grafinka" and the
// program goes on. No exception ever crosses the Qt event loop.
#pragma once

#include <QApplication>
#include <exception>
#include <utility>

namespace grafinka {

// Shows the error box for the exception in flight (call only inside a catch
// block): what() of any std::exception (EBlad texts such as "File not found"
// or "'X' is not a valid floating point value"), otherwise "Unknown error".
// Never throws.
void ZglosBiezacyWyjatek() noexcept;

// Runs f; an error thrown by it is reported as above and the rest of f is
// skipped. Nothing leaves.
template <class F>
void Chron(F&& f) noexcept {
  try {
    std::forward<F>(f)();
  } catch (...) {
    ZglosBiezacyWyjatek();
  }
}

// The application object of the programs: the same catching as the last net
// around every event delivery, in case a handler forgot its Chron.
class TAplikacjaQt : public QApplication {
 public:
  TAplikacjaQt(int& argc, char** argv);
  bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};

}  // namespace grafinka
