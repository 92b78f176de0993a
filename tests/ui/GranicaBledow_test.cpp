// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GranicaBledow.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <functional>
#include <new>

#include "liczba/Bledy.h"
#include "ui/Komunikat.h"

namespace grafinka {
namespace {

// Checks that an exception thrown inside Chron ends the guarded handler at that point and becomes
// one recorded error message, and that TAplikacjaQt does the same for an event handler without a
// Chron of its own. Each test creates a ZbieraczKomunikatow before the guarded code runs, because
// messages go to the collector alive at that moment and are read back from it. The last test
// replaces the application object, so it works in a forked child that reports through its exit
// code.
TEST(GranicaBledow, TekstBleduPokazanyAResztaObslugiPominieta) {
  struct Przypadek {
    std::function<void()> rzuc;
    QString tekst;
  };
  const Przypadek przypadki[] = {
      {[] { throw EBladPliku("File not found", 2); }, "File not found"},
      {[] { throw EBladPliku("Read beyond end of file", 100); }, "Read beyond end of file"},
      {[] { throw EBladKonwersji("   a"); }, "'   a' is not a valid floating point value"},
      {[] { throw EBladKonwersji("-"); }, "'-' is not a valid floating point value"},
      {[] { throw EPrzepelnienie(); }, "Floating point overflow"},
      {[] { throw std::runtime_error("Błąd wejścia"); }, "Błąd wejścia"},
      {[] { throw std::bad_alloc(); }, QStringLiteral("Za mało pamięci, aby to wykonać.")},
      {[] { throw 42; }, "Unknown error"},
  };
  for (const auto& p : przypadki) {
    ZbieraczKomunikatow z;
    bool dalej = false;
    Chron([&] {
      p.rzuc();
      dalej = true;
    });
    EXPECT_FALSE(dalej) << p.tekst.toStdString();
    ASSERT_EQ(z.Wszystkie().size(), 1u) << p.tekst.toStdString();
    EXPECT_EQ(z.Wszystkie()[0].Rodzaj, RodzajKomunikatu::blad);
    EXPECT_EQ(z.Wszystkie()[0].Tekst, p.tekst);
  }
}

TEST(GranicaBledow, ObslugaBezBleduBiegnieDoKoncaPoCichu) {
  ZbieraczKomunikatow z;
  int kroki = 0;
  Chron([&] {
    ++kroki;
    ++kroki;
  });
  EXPECT_EQ(kroki, 2);
  EXPECT_TRUE(z.Wszystkie().empty());
}

TEST(GranicaBledow, ZagniezdzonaGranicaNieZatrzymujeZewnetrznejObslugi) {
  ZbieraczKomunikatow z;
  bool koniecZewn = false;
  Chron([&] {
    // The inner Chron absorbs the exception, so the outer handler sees a normal return and goes
    // on; one message, not two, must be recorded.
    Chron([] { throw EBladPliku("Disk full", 101); });
    koniecZewn = true;
  });
  EXPECT_TRUE(koniecZewn);
  EXPECT_EQ(z.Teksty(), QStringList{"Disk full"});
}

// An object whose event handler throws, as a handler without its own Chron would.
class Rzucajacy : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw EBladPliku("File access denied", 5);
    return QObject::event(e);
  }
};

// The application object can only be replaced in a process of its own.
TEST(GranicaBledow, NotifyAplikacjiToOstatniaSiatka) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: runs in a forked child (the application object is replaced)";
#else
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Exit codes: 0 when the message arrived and the timer ran, 1 when either did not, 2 when an
    // exception got past the application object.
    int kod = 1;
    try {
      qApp->~QCoreApplication();
      int argc = 1;
      char nazwa[] = "testy_ui";
      char* argv[] = {nazwa, nullptr};
      auto* app = new TAplikacjaQt(argc, argv);
      ZbieraczKomunikatow z;
      Rzucajacy r;
      QCoreApplication::postEvent(&r, new QEvent(QEvent::User));
      bool poBledzie = false;
      // Shows that events are still delivered after the handler threw.
      QTimer::singleShot(0, [&] { poBledzie = true; });
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
      if (z.Teksty() == QStringList{"File access denied"} && poBledzie) kod = 0;
      (void)app;
    } catch (...) {
      kod = 2;
    }
    // _exit ends the child without running the atexit handlers and static destructors inherited
    // from the parent, and keeps it from going on with the remaining tests.
    _exit(kod);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

}  // namespace
}  // namespace grafinka
