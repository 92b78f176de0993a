// SPDX-License-Identifier: GPL-3.0-or-later
// The working window as a whole: activation, the kind selector, the option
// groups and the redraw they may cause, tempo, clearing, the buttons that
// open other windows, the right-button help and closing.
#include "wspolne/Robocza.h"

#include <QLabel>

#include "formularz/Panel.h"
#include "plot/Skala.h"
#include "plot/Uklad.h"
#include "ui/ObszarRysunku.h"
#include "ui/Plotno.h"
#include "working/Katalog.h"

namespace grafinka::test {
namespace {

// The options for number of graphs, axis scale and axis division all answer with this text when
// the kind is trigonometric, whichever element of the group is clicked.
const QString TrygWykresy =
    QString::fromUtf8("Wykresy funkcji trygonometrycznych prezentowane są tylko wg ustawień programu !");
// Both elements of the value option, own and proposed, answer with this one for a trigonometric
// kind.
const QString TrygWartosci =
    QString::fromUtf8("W funkcjach trygonometrycznych wartości \"a\", \"b\", \"c\" nie występują!");
// Comes up when the limits give no usable scale, for example own limits that are all 0.
const QString ZlaSkala =
    QString::fromUtf8("Wartości wyznaczające skalę osi są zapisane nieprawidłowo ! Sprawdź i popraw !");

// Reads the picture held by Image1, in picture coordinates, not a grab of the screen. The tests
// sample (1, 1), which lies on the frame, and a point well inside such as (380, 200), so frame and
// area colours are checked apart.
QRgb Piksel(TFRobocza& w, int x, int y) { return w.Image1->Obraz().pixel(x, y); }

// Before its first activation the window's own phase and entry permission
// are never set, equal to neither answer.
TEST_F(Robocza, PrzedAktywacjaFazaIDostepNieustawione) {
  // Starts the program without opening the working window, so the window object can be examined
  // while its activation has not yet run.
  Uruchom();
  const TFRobocza& w = App().FRobocza();
  ASSERT_FALSE(w.isVisible());
  EXPECT_EQ(w.FazaAktywacji(), FazaT::puste);
  EXPECT_EQ(w.PoleDostepne(), TakNie::puste);
}

// Opens the window with a real click in the title window and then checks the whole starting state:
// what is hidden, which texts mark unused fields, which options are unset, and that nothing has
// been drawn.
TEST_F(Robocza, AktywacjaUkrywaKontrolkiIUstawiaStanPoczatkowy) {
  Uruchom();
  QTest::mouseClick(App().FTytul().Sinusoida, Qt::LeftButton);
  TFRobocza& w = W();
  ASSERT_TRUE(w.isVisible());

  // isHidden() is true only for a widget hidden itself, while !isVisible() would also hold for one
  // whose parent is hidden. Each control therefore has to be hidden in its own right.
  for (QWidget* u : w.Ukryte()) EXPECT_TRUE(u->isHidden()) << u->toolTip().toStdString();
  for (QWidget* v : std::initializer_list<QWidget*>{
           w.Wybor().WyborWykresu, w.WartXE, w.WartYE, w.Zadania, w.Test, w.Zamknij, w.RysWykres, w.TempoE,
           w.Wyniki().DlaZeraE, w.Wyniki().Zerowe1E, w.Wyniki().Zerowe2E, w.Label5, w.Label7, w.Image1})
    EXPECT_TRUE(v->isVisible()) << v->toolTip().toStdString();
  // Wzory is indexed by kind from 1 to 11, and only the formula of the current kind shows, here 5.
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(w.Wzory[k]->isVisible(), k == 5) << k;
  EXPECT_FALSE(w.Wyniki().Panel1->isVisible());

  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Poznaj wybraną funkcję"));
  EXPECT_EQ(w.size(), QSize(812, 591));
  EXPECT_EQ(w.Image1->geometry(), QRect(19, 120, 761, 436));
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), QStringLiteral("Sinusoida"));

  // BrakWartosci marks a value not chosen or not computed. It has to differ from 0, because 0 is a
  // legal coefficient.
  EXPECT_EQ(S().WybraneA, BrakWartosci);
  EXPECT_EQ(S().WybraneB, BrakWartosci);
  EXPECT_EQ(S().WybraneC, BrakWartosci);
  EXPECT_EQ(R().WierzcholekX, BrakWartosci);
  EXPECT_EQ(R().SrodekY, BrakWartosci);
  EXPECT_EQ(R().TrybEdycji, TakNie::nie);
  EXPECT_EQ(R().IleWykresow, IleWykresowT::jeden);
  EXPECT_EQ(R().LicznikWykresow, 0);
  // An option change redraws only when this phase and FazaWyboru have both reached "koniec", so an
  // activation that left either one earlier would block later redraws.
  EXPECT_EQ(W().FazaAktywacji(), FazaT::koniec);
  EXPECT_EQ(S().FazaWyboru, FazaT::koniec);
  EXPECT_EQ(S().Przesuniety, TakNie::nie);
  EXPECT_EQ(R().GornaPolowa, TakNie::nie);
  EXPECT_EQ(S().LicznikRoboczej, 1);

  // Columns run from 0 to 10, and for this kind even the header column 0 carries the X mark.
  for (int c = 0; c <= 10; ++c) {
    EXPECT_EQ(w.Tabele().WspA->Tekst(c), QStringLiteral("   X"));
    EXPECT_EQ(w.Tabele().WspC->Tekst(c), QStringLiteral("   X"));
  }
  // The mark is padded differently in each group: three spaces before the X in the tables, four in
  // the limit fields, six in the result fields. The comparisons are exact, so the spaces count.
  for (PoleEdycji* f : {w.Granice().XminE, w.Granice().XmaxE, w.Granice().YminE, w.Granice().YmaxE})
    EXPECT_EQ(f->text(), QStringLiteral("    X"));
  for (PoleEdycji* f : {w.Wyniki().Edit1, w.Wyniki().Edit2, w.Wyniki().Edit3})
    EXPECT_EQ(f->text(), QStringLiteral("      X"));
  for (PoleEdycji* f : {w.WartXE, w.WartYE, w.Wyniki().DlaZeraE, w.Wyniki().Zerowe1E, w.Wyniki().Zerowe2E})
    EXPECT_EQ(f->text(), QString());
  // Index -1 means that no element of the group is chosen. The number of graphs is the exception
  // and starts at element 0, one graph.
  EXPECT_EQ(w.WartAB->Indeks(), -1);
  EXPECT_EQ(w.SkalaOsiOXOY->Indeks(), -1);
  EXPECT_EQ(w.Podzialka->Indeks(), -1);
  EXPECT_EQ(w.LiczbaWykresow->Indeks(), 0);
  EXPECT_TRUE(w.Granice().XminE->isReadOnly());
  EXPECT_FALSE(w.Tabele().WspA->Edycja());

  // The stored tempo 5 is the one in force.
  EXPECT_EQ(w.TempoE->Pozycja(), 5);
  // From position 1 up the pause is 500 - 50 * position, so tempo 5 gives 500 - 250 = 250.
  EXPECT_EQ(R().Opoznienie, 250);
  // The axis crossing is already computed at activation, although no coordinate system has been
  // drawn.
  EXPECT_EQ(App().Skala().PrzecieciePxX, 270);
  EXPECT_EQ(App().Skala().PrzecieciePxY, 368);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  // Nothing drawn yet: the initial picture, a silver area inside a yellow frame.
  EXPECT_EQ(Piksel(w, 1, 1), qRgb(255, 255, 0));
  EXPECT_EQ(Piksel(w, 380, 200), qRgb(192, 192, 192));
}

// One stored record and what the window must show after opening with it. The first three members
// go in; the texts, the axis division, the panel visibility and the scale error are expected
// results.
struct OpcjeRekordu {
  int rodzaj;
  int opcjaWartosci, opcjaSkali;
  // a1, b1 and c1 are the texts of column 1, because column 0 holds the header. An own value
  // stored at WartA[0] therefore appears in a1.
  QString a1, b1, c1, xmin, edit1, dlaZera;
  int podzialka;
  bool panele;
  TakNie bladSkali;
};

// GoogleTest finds this overload by argument lookup and prints it for a failing case; without it
// the parameter would appear as raw bytes.
void PrintTo(const OpcjeRekordu& p, std::ostream* os) {
  *os << "rodzaj " << p.rodzaj << ", OpcjaWartosci " << p.opcjaWartosci << ", OpcjaSkali " << p.opcjaSkali;
}

// Joins the window fixture with the parameter interface, so that a TEST_P body can use both
// Otworz() and GetParam().
class RoboczaOpcje : public Robocza, public ::testing::WithParamInterface<OpcjeRekordu> {};

// Prepares a record, opens the window for its kind and compares the fields with the expected
// texts. Activation sets the option groups, which runs their handlers, so the test also checks
// that these leave the stored options alone.
TEST_P(RoboczaOpcje, AktywacjaOdtwarzaOpcjeZRekorduIRysujeNic) {
  const OpcjeRekordu& p = GetParam();
  // The record has to be changed before the window opens, because the first activation is what
  // reads it in.
  ZmienRekord(p.rodzaj, [&](TUstawienia& r) {
    r.OpcjaWartosci = p.opcjaWartosci;
    r.OpcjaSkali = p.opcjaSkali;
    // Own values 2,5, -1 and 7 differ from one another and from the expected proposals, so swapped
    // tables or a wrong source would show. The same goes for Xmin -15 against the proposed -2.
    r.WartA[0] = TLiczba::z(2.5L);
    r.WartB[0] = TLiczba::z(-1);
    r.WartC[0] = TLiczba::z(7);
    r.Xmin = TLiczba::z(-15);
    r.Xmax = TLiczba::z(5);
    r.Ymin = TLiczba::z(-4);
    r.Ymax = TLiczba::z(4);
  });
  TFRobocza& w = Otworz(p.rodzaj);
  const int kopie = w.Image1->LiczbaKopii();

  EXPECT_EQ(w.WartAB->Indeks(), p.opcjaWartosci);
  EXPECT_EQ(w.SkalaOsiOXOY->Indeks(), p.opcjaSkali);
  EXPECT_EQ(w.Tabele().WspA->Tekst(0), QStringLiteral("   a"));
  EXPECT_EQ(w.Tabele().WspA->Tekst(1), p.a1);
  EXPECT_EQ(w.Tabele().WspB->Tekst(1), p.b1);
  EXPECT_EQ(w.Tabele().WspC->Tekst(1), p.c1);
  EXPECT_EQ(w.Granice().XminE->text(), p.xmin);
  EXPECT_EQ(w.Wyniki().Edit1->text(), p.edit1);
  EXPECT_EQ(w.Wyniki().DlaZeraE->text(), p.dlaZera);
  EXPECT_EQ(w.Podzialka->Indeks(), p.podzialka);
  // isVisibleTo(&w) tells whether the panel would show if w itself were shown, so the answer does
  // not depend on the state of the window.
  EXPECT_EQ(w.Wyniki().Panel1->isVisibleTo(&w), p.panele);
  EXPECT_TRUE(w.Wzory[p.rodzaj]->isVisibleTo(&w));
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), NazwaFunkcji(p.rodzaj));
  EXPECT_EQ(App().Skala().BladSkali, p.bladSkali);
  // Handlers raised by the activation fill fields but never draw.
  EXPECT_EQ(S().UkladNarysowany, TakNie::nie);
  EXPECT_EQ(w.Image1->LiczbaKopii(), kopie);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  // Activation selects the options from the record; the handlers this raises must not store
  // anything different, not even for -1, no choice.
  EXPECT_EQ(Rekord(p.rodzaj).OpcjaWartosci, p.opcjaWartosci);
  EXPECT_EQ(Rekord(p.rodzaj).OpcjaSkali, p.opcjaSkali);
}

// The digit in the name is the length of the text: three spaces and an X make 4 characters. Used
// for table cells.
const QString X4 = QStringLiteral("   X");
// Six spaces and an X, 7 characters, for the result fields.
const QString X7 = QStringLiteral("      X");

// The case name is built from the kind alone, "rodzaj10" for example, and GoogleTest requires
// unique names within a suite. A second case for a kind already listed would need a different
// name.
INSTANTIATE_TEST_SUITE_P(Rodzaje, RoboczaOpcje,
                         ::testing::Values(
                             // Proposals of the linear kind, proposed limits.
                             OpcjeRekordu{1, 1, 1, "-6", "-4", X4, "-2", X7, "", 0, false, TakNie::nie},
                             // Own values and limits of the quadratic kind; its result fields stay empty.
                             OpcjeRekordu{2, 0, 0, "2,5", "-1", "7", "-15", "", "", 0, true, TakNie::nie},
                             // No choice: headers and empty cells; the circle starts with one scale.
                             OpcjeRekordu{4, -1, -1, "", "", "", "", X7, X7, 1, false, TakNie::tak},
                             OpcjeRekordu{3, 1, 1, "1", X4, X4, "-2", X7, X7, 0, false, TakNie::nie},
                             // Kind 10: the first activation sets the axis division, whose handler empties
                             // Edit1..Edit3 after they were marked, and the marking skips kind 10.
                             OpcjeRekordu{10, 0, 1, "2,5", X4, X4, "-2", "", "", 0, false, TakNie::nie}),
                         [](const auto& info) { return "rodzaj" + std::to_string(info.param.rodzaj); });

// Opens kind 5 but follows the record of kind 6, which shows that the first activation reads the
// records of other kinds too and that the second one does not read them again.
TEST_F(Robocza, PierwszaAktywacjaWczytujeWszystkieRekordyPozniejszeNie) {
  ZmienRekord(6, [](TUstawienia& r) { r.Tempo = 2; });
  Otworz(5);
  EXPECT_EQ(Rekord(6).Tempo, 2);
  // The file changes behind the program's back; the next activation keeps what is in memory.
  ZmienRekord(6, [](TUstawienia& r) { r.Tempo = 9; });
  // The window has to be closed first, so that the click in the title window leads to a new
  // activation, counted as the second.
  W().close();
  QTest::mouseClick(App().FTytul().Cosinusoida, Qt::LeftButton);
  EXPECT_EQ(S().LicznikRoboczej, 2);
  EXPECT_EQ(W().TempoE->Pozycja(), 2);
  // Tempo 2 gives 500 - 100 = 400. Had the record been read again, tempo 9 would give 50.
  EXPECT_EQ(R().Opoznienie, 400);
}

// Types an 11-letter name one key at a time. After the first ten keys the text names no kind: the
// area is cleared and no formula shows, but NrFunkcji stays 5. The eleventh completes the name and
// selects kind 6.
TEST_F(Robocza, PoleWyboruZNiepelnaNazwaCzysciObszarPrzyKazdymZnaku) {
  TFRobocza& w = Otworz(5);
  QLineEdit* e = w.Wybor().WyborWykresu->lineEdit();
  e->setFocus();
  // Selects the old name, so that the first typed letter replaces it instead of being added to it.
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  const QString cos = QStringLiteral("Cosinusoida");
  for (int i = 0; i < cos.size(); ++i) {
    const int kopie = w.Image1->LiczbaKopii();
    QTest::keyClick(e, cos[i].toLatin1());
    // Exactly one copy to the picture for each key: the area is cleared once and nothing else is
    // drawn, also when the name becomes complete.
    EXPECT_EQ(w.Image1->LiczbaKopii(), kopie + 1) << i;
    EXPECT_EQ(Piksel(w, 1, 1), KolorTlaPodpowiedzi().rgb()) << i;
    const bool pelna = i + 1 == cos.size();
    EXPECT_EQ(S().NrFunkcji, pelna ? 6 : 5) << i;
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(w.Wzory[k]->isVisible(), pelna && k == 6) << i << " " << k;
    // The Wybrany flags go with the visible formula and not with NrFunkcji: while the name is
    // incomplete they are all "nie".
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(S().Wybrany[k], pelna && k == 6 ? TakNie::tak : TakNie::nie);
  }
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), cos);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// Leaves traces of the old kind, a chosen a and a typed x, then types another kind's full name.
// The new kind must load its own record and clear both traces without drawing.
TEST_F(Robocza, DokladnaNazwaAlgebraicznaWybieraRodzaj) {
  // Option 1 makes the tables show proposals, and tempo 3 differs from the tempo 5 of the opening
  // kind, so both show whose record is in use.
  ZmienRekord(3, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.Tempo = 3;
  });
  TFRobocza& w = Otworz(5);
  S().WybraneA = TLiczba::z(1);
  w.WartXE->setText(QStringLiteral("5"));
  QLineEdit* e = w.Wybor().WyborWykresu->lineEdit();
  e->setFocus();
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(e, QStringLiteral("Hiperbola"));
  EXPECT_EQ(S().NrFunkcji, 3);
  EXPECT_TRUE(w.Wzory[3]->isVisible());
  EXPECT_FALSE(w.Wzory[5]->isVisible());
  EXPECT_EQ(w.Tabele().WspA->Tekst(0), QStringLiteral("   a"));
  EXPECT_EQ(w.Tabele().WspA->Tekst(2), QStringLiteral("5"));
  // This kind has no b, so the cells of that table keep the X mark although proposals are switched
  // on.
  EXPECT_EQ(w.Tabele().WspB->Tekst(1), X4);
  EXPECT_EQ(w.Wyniki().Edit1->text(), X7);
  EXPECT_EQ(w.Wyniki().Zerowe1E->text(), X7);
  EXPECT_EQ(w.WartXE->text(), QString());
  EXPECT_EQ(S().WybraneA, BrakWartosci);
  EXPECT_EQ(S().UkladNarysowany, TakNie::nie);
  EXPECT_EQ(S().FazaWyboru, FazaT::koniec);
  EXPECT_EQ(S().Zajety, TakNie::nie);
  EXPECT_EQ(w.Podzialka->Indeks(), 0);
  EXPECT_EQ(w.TempoE->Pozycja(), 3);
  // 500 - 50 * 3 = 350: the pause follows the tempo of the new kind at once.
  EXPECT_EQ(R().Opoznienie, 350);
  EXPECT_EQ(Rekord(3).Tempo, 3);
  // The kind change does not reset the selector's text nor hide anything more.
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), QStringLiteral("Hiperbola"));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

TEST_F(Robocza, PozycjaZListyWybieraRodzaj) {
  TFRobocza& w = Otworz(5);
  w.Wybor().WyborWykresu->showPopup();
  QAbstractItemView* lista = w.Wybor().WyborWykresu->view();
  ASSERT_TRUE(lista->isVisible());
  // Row 2 of the list holds kind 7, so a row index is not a kind number.
  const QModelIndex i = lista->model()->index(2, 0);
  // An item view receives its mouse events through the viewport, and visualRect() is given in
  // viewport coordinates. The list has to be open by now for the rectangle to be valid.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
  EXPECT_EQ(S().NrFunkcji, 7);
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), QStringLiteral("Funkcja tangens"));
  EXPECT_TRUE(w.Wzory[7]->isVisible());
}

// Keys posted at once, as a fast typist's arrive: the frame wait of one
// keystroke's change delivers the following keystrokes inside it.
TEST_F(Robocza, SzybkiePisanieWPoluWyboruWybieraWpisanyRodzaj) {
  TFRobocza& w = Otworz(5);
  // Real waits are needed here: without them no events would be delivered in the middle of a
  // change, which is the case under test.
  UstawTrybBezPauz(false);
  QLineEdit* e = w.Wybor().WyborWykresu->lineEdit();
  e->setFocus();
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  const QString cos = QStringLiteral("Cosinusoida");
  for (QChar c : cos) {
    // Qt's key codes for Latin letters equal the codes of the capitals, so 'o' has to become 'O'
    // before the cast. The text of the event keeps the letter as typed.
    const auto k = Qt::Key(c.toUpper().unicode());
    const Qt::KeyboardModifiers m = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    // postEvent() only queues the event and takes ownership of it, so it must be created with new
    // and not deleted here. All 22 events are waiting before the first one is handled.
    QCoreApplication::postEvent(e, new QKeyEvent(QEvent::KeyPress, k, m, QString(c)));
    QCoreApplication::postEvent(e, new QKeyEvent(QEvent::KeyRelease, k, m, QString(c)));
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return S().NrFunkcji == 6; }, 3000));
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), cos);
  EXPECT_TRUE(w.Wzory[6]->isVisible());
  EXPECT_FALSE(w.Wzory[5]->isVisible());
  EXPECT_EQ(S().Zajety, TakNie::nie);
  // Waits past the typing interval, after which a refusal would put the old name back. The kind
  // and the text must still be the new ones.
  QTest::qWait(QApplication::keyboardInputInterval() + 100);
  EXPECT_EQ(S().NrFunkcji, 6);
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), cos);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// While something else runs the typed name is refused once, when the typing
// has ended; the selector then names the kind on screen, cursor at the end.
TEST_F(Robocza, ZmianaRodzajuPodczasInnejCzynnosciOdmawianaRazPoPisaniu) {
  TFRobocza& w = Otworz(5);
  // Set by hand, this stands for another action in progress and makes the selector refuse the
  // change.
  S().Zajety = TakNie::tak;
  QLineEdit* e = w.Wybor().WyborWykresu->lineEdit();
  e->setFocus();
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(e, QStringLiteral("Cosinusoida"));
  // Directly after the last key the typed text is still there; only the end of the typing interval
  // brings the refusal.
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), QStringLiteral("Cosinusoida"));
  EXPECT_EQ(e->cursorPosition(), 11);
  QTest::qWait(QApplication::keyboardInputInterval() + 100);
  EXPECT_EQ(S().NrFunkcji, 5);
  EXPECT_TRUE(w.Wzory[5]->isVisible());
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), QStringLiteral("Sinusoida"));
  // 9 is the length of "Sinusoida", so the cursor stands behind the restored name.
  EXPECT_EQ(e->cursorPosition(), 9);
  // The refusal must not release the flag, which belongs to the action in progress.
  EXPECT_EQ(S().Zajety, TakNie::tak);
  S().Zajety = TakNie::nie;
}

// Types a new name from inside the drawing itself, through the listener called at each pause. The
// presentation must go on, the selector must return to the old name, and nothing may change late,
// after the drawing ends.
TEST_F(Robocza, RodzajWpisanyPodczasPrezentacjiNieZmieniaSie) {
  TFRobocza& w = Otworz(5);
  QLineEdit* e = w.Wybor().WyborWykresu->lineEdit();
  int pauzy = 0;
  QString tekstPoOdmowie;
  int kursorPoOdmowie = -1;
  UstawSluchaczaPauzy([&](int) {
    // Only the third pause types. The others return at once but are still counted, so a count
    // above 3 afterwards proves that the presentation continued after the typing.
    if (++pauzy != 3) return;
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, QStringLiteral("Cosinusoida"));
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    // Recorded here, while the drawing still runs, to show that the old name comes back during the
    // presentation and not just after it.
    tekstPoOdmowie = w.Wybor().WyborWykresu->Tekst();
    kursorPoOdmowie = e->cursorPosition();
  });
  QTest::mousePress(w.RysWykres, Qt::LeftButton);
  // The listener refers to local variables of this test, so it is removed once the drawing is
  // over.
  UstawSluchaczaPauzy({});
  ASSERT_GT(pauzy, 3);
  EXPECT_EQ(tekstPoOdmowie, QStringLiteral("Sinusoida"));
  EXPECT_EQ(kursorPoOdmowie, 9);
  // A change put off until the drawing ended would take effect within this wait.
  QTest::qWait(QApplication::keyboardInputInterval() + 100);
  EXPECT_EQ(S().NrFunkcji, 5);
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), QStringLiteral("Sinusoida"));
  EXPECT_TRUE(w.Wzory[5]->isVisible());
  EXPECT_EQ(S().Zajety, TakNie::nie);
}

// One option click and its outcome. The group is a pointer to member, because the table of cases
// is built before the window is opened.
struct OpcjaTryg {
  const char* opis;
  GrupaOpcji* TFRobocza::*grupa;
  int element;
  QString komunikat;
  // Element selected after the message: 0 for the number of graphs, which falls back to one graph,
  // and -1 for the groups that go back to no choice.
  int poKomunikacie;
};

// Clicks each element that a trigonometric kind refuses. Each click must give one message, put the
// group back, leave the program free for the next action and store nothing in the record.
TEST_F(Robocza, OpcjeFunkcjiTrygonometrycznejWracajaZKomunikatem) {
  const OpcjaTryg przypadki[] = {
      {"kilka", &TFRobocza::LiczbaWykresow, 1, TrygWykresy, 0},
      {"moje", &TFRobocza::WartAB, 0, TrygWartosci, -1},
      {"proponowane", &TFRobocza::WartAB, 1, TrygWartosci, -1},
      {"moja", &TFRobocza::SkalaOsiOXOY, 0, TrygWykresy, -1},
      {"proponowana", &TFRobocza::SkalaOsiOXOY, 1, TrygWykresy, -1},
      {"różna", &TFRobocza::Podzialka, 0, TrygWykresy, -1},
      {"jednakowa", &TFRobocza::Podzialka, 1, TrygWykresy, -1},
  };
  TFRobocza& w = Otworz(8);
  PokazUkryte();
  for (const auto& p : przypadki) {
    // Emptied for each case, so that the comparison sees only the message of this click.
    CzyscKomunikaty();
    GrupaOpcji* g = w.*(p.grupa);
    KliknijOpcje(g, p.element);
    EXPECT_EQ(Komunikaty(), QStringList{p.komunikat}) << p.opis;
    EXPECT_EQ(g->Indeks(), p.poKomunikacie) << p.opis;
    EXPECT_EQ(R().IleWykresow, IleWykresowT::jeden) << p.opis;
    EXPECT_EQ(S().Zajety, TakNie::nie) << p.opis;
  }
  // Nothing stored for a trigonometric kind, nothing drawn.
  EXPECT_EQ(Rekord(8).OpcjaWartosci, -1);
  EXPECT_EQ(Rekord(8).OpcjaSkali, -1);
  EXPECT_EQ(S().UkladNarysowany, TakNie::nie);
}

// Choosing different axis divisions for a circle is refused, and the option goes back to element
// 1. The coordinate system is still redrawn, once and with equal scales, and the coefficient
// chosen earlier is forgotten.
TEST_F(Robocza, OkragRysowanyTylkoWJednakowejPodzialce) {
  ZmienRekord(4, [](TUstawienia& r) { r.OpcjaSkali = 1; });
  TFRobocza& w = Otworz(4);
  PokazUkryte();
  ASSERT_EQ(w.Podzialka->Indeks(), 1);
  S().WybraneA = TLiczba::z(3);
  const int kopie = w.Image1->LiczbaKopii();
  KliknijOpcje(w.Podzialka, 0);
  EXPECT_EQ(
      Komunikaty(),
      QStringList{QString::fromUtf8("Wykres okręgu wykonywany jest tylko w jednakowej podziałce osi !")});
  EXPECT_EQ(w.Podzialka->Indeks(), 1);
  EXPECT_EQ(S().UkladNarysowany, TakNie::tak);
  // The option changes twice, to 0 and back to 1, but the picture is copied only once.
  EXPECT_EQ(w.Image1->LiczbaKopii(), kopie + 1);
  EXPECT_EQ(App().Skala().SkalaX, App().Skala().SkalaY);
  EXPECT_EQ(S().WybraneA, BrakWartosci);
  EXPECT_EQ(R().ZmianaPodzialki, TakNie::nie);
  EXPECT_EQ(S().Zajety, TakNie::nie);
}

// Follows one window through three option changes: own limits that are refused, proposed limits
// that redraw, and an axis division that redraws again.
TEST_F(Robocza, ZmianaSkaliPrzerysowujeUkladGdyObieFazySkonczone) {
  ZmienRekord(1, [](TUstawienia& r) { r.OpcjaSkali = 1; });  // own limits all 0
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  EXPECT_EQ(w.Granice().XminE->text(), QStringLiteral("-2"));
  EXPECT_EQ(S().UkladNarysowany, TakNie::nie);

  // Own limits 0 and 0 are refused: message, the drawing stays.
  int kopie = w.Image1->LiczbaKopii();
  KliknijOpcje(w.SkalaOsiOXOY, 0);
  EXPECT_EQ(Komunikaty(), QStringList{ZlaSkala});
  EXPECT_EQ(w.Granice().XminE->text(), QStringLiteral("0"));
  // The choice of own limits is stored even though the limits themselves are refused.
  EXPECT_EQ(Rekord(1).OpcjaSkali, 0);
  EXPECT_EQ(w.Image1->LiczbaKopii(), kopie);
  EXPECT_EQ(S().UkladNarysowany, TakNie::nie);

  // The proposals are fine: the coordinate system is drawn, the choices forgotten.
  CzyscKomunikaty();
  // These three traces of earlier graphs must be gone after the redraw; without them the checks
  // below would pass on an untouched window.
  S().WybraneA = TLiczba::z(2);
  R().LicznikWykresow = 2;
  w.Wyniki().Zerowe2E->setText(QStringLiteral("1"));
  KliknijOpcje(w.SkalaOsiOXOY, 1);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  // Still counted from before the refused change, so the +1 also confirms that the refusal copied
  // nothing.
  EXPECT_EQ(w.Image1->LiczbaKopii(), kopie + 1);
  EXPECT_EQ(S().UkladNarysowany, TakNie::tak);
  EXPECT_EQ(S().WybraneA, BrakWartosci);
  EXPECT_EQ(R().LicznikWykresow, 0);
  EXPECT_EQ(R().ZmianaSkali, TakNie::nie);
  EXPECT_EQ(w.Wyniki().Zerowe2E->text(), QString());
  EXPECT_EQ(w.Wyniki().Edit1->text(), X7);
  EXPECT_EQ(App().Skala().PrzecieciePxX, 385);
  EXPECT_EQ(Rekord(1).OpcjaSkali, 1);

  // The axis division redraws as well, with one scale for both axes.
  KliknijOpcje(w.Podzialka, 1);
  EXPECT_EQ(w.Image1->LiczbaKopii(), kopie + 2);
  EXPECT_EQ(App().Skala().SkalaX, App().Skala().SkalaY);
  EXPECT_EQ(R().ZmianaPodzialki, TakNie::nie);
}

TEST_F(Robocza, ZmianaOpcjiPodczasAktywacjiNieRysuje) {
  // The activation raises the scale option's handler while its phase is "poczatek".
  ZmienRekord(1, [](TUstawienia& r) { r.OpcjaSkali = 1; });
  Uruchom();
  // The kind is set directly because the window is opened here without a title button, which would
  // otherwise choose it.
  App().Stan().NrFunkcji = 1;
  // Starts at -1, a count no picture can have. If the option's signal did not come during
  // activation, the check for at least 0 would fail instead of the test passing without having
  // tested anything.
  int narysowane = -1;
  QObject::connect(App().FRobocza().SkalaOsiOXOY, &GrupaOpcji::klikniety, [&] {
    narysowane = App().FRobocza().Image1->LiczbaKopii();
    EXPECT_EQ(App().FRobocza().FazaAktywacji(), FazaT::poczatek);
  });
  App().PokazRobocza();
  EXPECT_GE(narysowane, 0);
  // The count taken in the handler equals the final one: neither the rest of the handling nor the
  // rest of the activation draws.
  EXPECT_EQ(W().Image1->LiczbaKopii(), narysowane);
  EXPECT_EQ(W().Granice().XminE->text(), QStringLiteral("-2"));
}

// Moves the slider by keys through all its positions. Position 0 has no pause of its own: it is
// stored in the record but leaves the last pause in force, so the same position is checked after
// two different pauses.
TEST_F(Robocza, TempoWedlugTabeliIZerZachowujePoprzedniaPauze) {
  TFRobocza& w = Otworz(5);
  // Gives the slider the keyboard focus. Any move the click causes does not matter, as Home
  // follows.
  Kliknij(w.TempoE);
  // Entry i belongs to position i + 1, which is why the loop below reads at pozycja - 1: position
  // 1 gives 450, position 10 gives 0.
  const int oczekiwane[] = {450, 400, 350, 300, 250, 200, 150, 100, 50, 0};
  QTest::keyClick(w.TempoE, Qt::Key_Home);
  EXPECT_EQ(w.TempoE->Pozycja(), 0);
  EXPECT_EQ(R().Opoznienie, 250);  // position 0 keeps the pause in force
  EXPECT_EQ(Rekord(5).Tempo, 0);
  for (int pozycja = 1; pozycja <= 10; ++pozycja) {
    QTest::keyClick(w.TempoE, Qt::Key_Right);
    ASSERT_EQ(w.TempoE->Pozycja(), pozycja);
    EXPECT_EQ(R().Opoznienie, oczekiwane[pozycja - 1]) << pozycja;
    EXPECT_EQ(Rekord(5).Tempo, pozycja);
  }
  QTest::keyClick(w.TempoE, Qt::Key_Home);
  // Home now comes from position 10, whose pause is 0, and that 0 stays. The first Home came from
  // position 5 and kept 250.
  EXPECT_EQ(R().Opoznienie, 0);
  QTest::keyClick(w.TempoE, Qt::Key_Right);
  EXPECT_EQ(R().Opoznienie, 450);
}

// A stored tempo with the slider position and the pause expected right after opening.
struct TempoStartowe {
  int tempo;
  int pozycja;
  int opoznienie;
};

void PrintTo(const TempoStartowe& t, std::ostream* os) { *os << "Tempo " << t.tempo; }

class RoboczaTempo : public Robocza, public ::testing::WithParamInterface<TempoStartowe> {};

// The pause must be in force from the start, without the slider being touched. Tempo 0 gives pause
// 0 here, since no earlier position has set one that could be kept.
TEST_P(RoboczaTempo, PauzaOdPoczatkuTakaJakPokazujeSuwak) {
  const auto& p = GetParam();
  ZmienRekord(7, [&](TUstawienia& r) { r.Tempo = p.tempo; });
  // Read after the record is changed and before the window opens, so the comparison at the end
  // shows that opening writes nothing to the file.
  const auto plik = CzytajBajty("Ustawienia.rob");
  TFRobocza& w = Otworz(7);
  EXPECT_EQ(w.TempoE->Pozycja(), p.pozycja);
  EXPECT_EQ(R().Opoznienie, p.opoznienie);
  EXPECT_EQ(Rekord(7).Tempo, p.tempo);
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), plik);
}

INSTANTIATE_TEST_SUITE_P(Tempa, RoboczaTempo,
                         ::testing::Values(TempoStartowe{5, 5, 250}, TempoStartowe{2, 2, 400},
                                           TempoStartowe{10, 10, 0}, TempoStartowe{0, 0, 0},
                                           TempoStartowe{1, 1, 450}));

// Clearing takes the erased graph's values with it: every result field shows
// what it showed before the first graph of the kind.
TEST_F(Robocza, CzyscCzysciWszystkiePolaWynikow) {
  const struct {
    int rodzaj;
    // Texts expected after clearing, in the order of the fields named here. Kind 2 uses all six,
    // so all become empty; kind 1 gets the X mark back in the last three, and kind 4 in all of
    // them.
    QStringList poCzyszczeniu;  // DlaZeraE, Zerowe1E, Zerowe2E, Edit1, Edit2, Edit3
  } przypadki[] = {
      {2, {"", "", "", "", "", ""}},
      {1, {"", "", "", X7, X7, X7}},
      {4, {X7, X7, X7, X7, X7, X7}},
  };
  for (const auto& p : przypadki) {
    // Adds the kind to each failure message of this pass of the loop.
    SCOPED_TRACE(p.rodzaj);
    TFRobocza& w = Otworz(p.rodzaj);
    PokazUkryte();
    // Every field gets a value first, so that an empty text or an X mark afterwards can only come
    // from the clearing.
    for (PoleEdycji* f : {w.WartXE, w.WartYE, w.Wyniki().DlaZeraE, w.Wyniki().Zerowe1E, w.Wyniki().Zerowe2E,
                          w.Wyniki().Edit1, w.Wyniki().Edit2, w.Wyniki().Edit3})
      f->setText(QStringLiteral("1,5"));
    // Set by hand in place of drawing a graph; clearing has to take it back.
    S().UkladNarysowany = TakNie::tak;
    QTest::mousePress(w.Czysc, Qt::LeftButton);
    QStringList pola;
    for (PoleEdycji* f : {w.Wyniki().DlaZeraE, w.Wyniki().Zerowe1E, w.Wyniki().Zerowe2E, w.Wyniki().Edit1,
                          w.Wyniki().Edit2, w.Wyniki().Edit3})
      pola << f->text();
    EXPECT_EQ(pola, p.poCzyszczeniu);
    EXPECT_EQ(w.WartXE->text(), QString());
    EXPECT_EQ(w.WartYE->text(), QString());
    EXPECT_EQ(Piksel(w, 1, 1), KolorTlaPodpowiedzi().rgb());
    EXPECT_EQ(Piksel(w, 300, 300), qRgb(192, 192, 192));
    EXPECT_EQ(S().UkladNarysowany, TakNie::nie);
    EXPECT_EQ(S().Zajety, TakNie::nie);
    // Closed so that the next pass opens the window again, for another kind.
    w.close();
  }
}

struct Przycisk {
  const char* opis;
  TPrzyciskMyszy* TFRobocza::*przycisk;
  QString okno;
};

// Each button is pressed three times: with the right button, with the left while another action
// runs, and with the left when free. Only the last may open a window, and only that one empties x
// and y.
TEST_F(Robocza, PrzyciskiOtwierajaOknaLewymPrzyciskiem) {
  const Przycisk przypadki[] = {
      {"zadania", &TFRobocza::Zadania, QStringLiteral("Twoje zadania")},
      {"test", &TFRobocza::Test, QString::fromUtf8("Sprawdź swoje wiadomości")},
      {"zamknij", &TFRobocza::Zamknij, QStringLiteral("Wykresy")},
  };
  TFRobocza& w = Otworz(5);
  for (const auto& p : przypadki) {
    TPrzyciskMyszy* b = w.*(p.przycisk);
    // Filled in again for each button, because a successful press empties both fields.
    w.WartXE->setText(QStringLiteral("1"));
    w.WartYE->setText(QStringLiteral("0,8415"));
    EXPECT_TRUE(Modalne([&] { QTest::mousePress(b, Qt::RightButton); }).isEmpty()) << p.opis;
    EXPECT_EQ(w.WartXE->text(), QStringLiteral("1")) << p.opis;

    S().Zajety = TakNie::tak;
    EXPECT_TRUE(Modalne([&] { QTest::mousePress(b, Qt::LeftButton); }).isEmpty()) << p.opis;
    EXPECT_EQ(w.WartXE->text(), QStringLiteral("1")) << p.opis;
    S().Zajety = TakNie::nie;

    // Starts as neither answer, so the test also fails if the timer below did not fire while the
    // window was open.
    TakNie wOknie = TakNie::puste;
    // Queued before the press, the timer fires in the event loop of the modal window. It reads the
    // flag while that window is open, which cannot be done after the press returns.
    QTimer::singleShot(0, [&] { wOknie = S().Zajety; });
    EXPECT_EQ(Modalne([&] { QTest::mousePress(b, Qt::LeftButton); }), QStringList{p.okno}) << p.opis;
    EXPECT_EQ(wOknie, TakNie::tak) << p.opis;
    EXPECT_EQ(w.WartXE->text(), QString()) << p.opis;
    EXPECT_EQ(w.WartYE->text(), QString()) << p.opis;
    EXPECT_EQ(S().Zajety, TakNie::nie) << p.opis;
  }
  // "NIE" (here the close box) leaves the window as it was, without a new activation.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(S().LicznikRoboczej, 1);
}

// One control and the title of the help window that a right press on it must open. The press is a
// function, because the controls are reached in different ways: directly, through the tables, the
// limits or the results.
struct Pomoc {
  const char* opis;
  std::function<void(TFRobocza&)> nacisnij;
  QString okno;  // empty: no help window
};

TEST_F(Robocza, PrawyPrzyciskOtwieraPomocTylkoUkrytychKontrolek) {
  // The returned function captures the pointer to member by value, since it is called long after
  // this helper has returned. The press goes to a cell in column 2, not to the table as a whole.
  auto tabela = [](TabelaWartosci* TTabeleWspolczynnikow::*t) {
    return [t](TFRobocza& w) { NacisnijKomorke(w.Tabele().*t, 2, Qt::RightButton); };
  };
  // The generic parameter accepts a pointer to a member of any widget type, so buttons, option
  // groups and fields share one helper.
  auto p = [](auto* TFRobocza::*k) {
    return [k](TFRobocza& w) { QTest::mousePress(w.*k, Qt::RightButton); };
  };
  auto wynik = [](PoleEdycji* TPolaWynikow::*k) {
    return [k](TFRobocza& w) { QTest::mousePress(w.Wyniki().*k, Qt::RightButton); };
  };
  auto granica = [](PoleEdycji* TGraniceOsi::*k) {
    return [k](TFRobocza& w) { QTest::mousePress(w.Granice().*k, Qt::RightButton); };
  };
  auto wybor = [](TFRobocza& w) { QTest::mousePress(w.Wybor().WyborWykresu, Qt::RightButton); };
  const Pomoc przypadki[] = {
      {"WspA", tabela(&TTabeleWspolczynnikow::WspA), QString::fromUtf8("Wartości \"a\"")},
      {"WspB", tabela(&TTabeleWspolczynnikow::WspB), QString::fromUtf8("Wartości \"b\"")},
      {"WspC", tabela(&TTabeleWspolczynnikow::WspC), QString::fromUtf8("Wartości \"c\"")},
      {"XminE", granica(&TGraniceOsi::XminE), QString::fromUtf8("Wpisz wartość minimalną osi OX")},
      {"XmaxE", granica(&TGraniceOsi::XmaxE), QString::fromUtf8("Wpisz wartość maksymalną osi OX")},
      {"YminE", granica(&TGraniceOsi::YminE), QString::fromUtf8("Wpisz wartość minimalną osi OY")},
      {"YmaxE", granica(&TGraniceOsi::YmaxE), QString::fromUtf8("Wpisz wartość maksymalną osi OY")},
      {"Edit2", wynik(&TPolaWynikow::Edit2), QString::fromUtf8("Wartości charakterystyczne")},
      {"WartAB", p(&TFRobocza::WartAB), QString::fromUtf8("Wartości a, b, c")},
      {"SkalaOsiOXOY", p(&TFRobocza::SkalaOsiOXOY), QString::fromUtf8("Skala osi OX i OY")},
      {"Podzialka", p(&TFRobocza::Podzialka), QString::fromUtf8("Podziałka osi")},
      {"Czysc", p(&TFRobocza::Czysc), QString::fromUtf8("Czyść obszar wykresu")},
      {"Edytuj", p(&TFRobocza::Edytuj), QString::fromUtf8("Edycja - możliwa")},
      {"EditStop", p(&TFRobocza::EditStop), QString::fromUtf8("Edycja - stop")},
      {"WLewo1", p(&TFRobocza::WLewo1), QString::fromUtf8("Przesuń wykres w lewo")},
      {"WPrawo1", p(&TFRobocza::WPrawo1), QString::fromUtf8("Przesuń wykres w prawo")},
      {"WGore1", p(&TFRobocza::WGore1), QString::fromUtf8("Przesuń wykres w górę")},
      {"WDol1", p(&TFRobocza::WDol1), QString::fromUtf8("Przesuń wykres w dół")},
      {"LiczbaWykresow", p(&TFRobocza::LiczbaWykresow), QString()},
      {"Zapisz", p(&TFRobocza::Zapisz), QString()},
      {"WyborWykresu", wybor, QString()},
      {"WartXE", p(&TFRobocza::WartXE), QString()},
      {"WartYE", p(&TFRobocza::WartYE), QString()},
      {"Zadania", p(&TFRobocza::Zadania), QString()},
      {"Test", p(&TFRobocza::Test), QString()},
      {"Zamknij", p(&TFRobocza::Zamknij), QString()},
      {"RysWykres", p(&TFRobocza::RysWykres), QString()},
      {"TempoE", p(&TFRobocza::TempoE), QString()},
      {"DlaZeraE", wynik(&TPolaWynikow::DlaZeraE), QString()},
      {"Zerowe1E", wynik(&TPolaWynikow::Zerowe1E), QString()},
      {"Zerowe2E", wynik(&TPolaWynikow::Zerowe2E), QString()},
  };
  // With proposals in the tables a press on a cell could choose a value, so the check that a stays
  // 4 has something to catch.
  ZmienRekord(1, [](TUstawienia& r) { r.OpcjaWartosci = 1; });
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  S().WybraneA = TLiczba::z(4);
  for (const auto& c : przypadki) {
    const QStringList otwarte = Modalne([&] { c.nacisnij(w); });
    // An empty title stands for no window at all, so it becomes an empty list and not a list with
    // one empty text.
    EXPECT_EQ(otwarte, c.okno.isEmpty() ? QStringList{} : QStringList{c.okno}) << c.opis;
  }
  // A right press on a table chooses nothing; a help window is no activation.
  EXPECT_EQ(S().WybraneA, TLiczba::z(4));
  EXPECT_EQ(S().LicznikRoboczej, 1);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// While another action runs, seven buttons open no help, though they do when the program is free.
// The tables are not tied to the flag.
TEST_F(Robocza, PomocPrzyciskowStrzezonychNieOtwieraSiePodczasInnejCzynnosci) {
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  S().Zajety = TakNie::tak;
  for (TPrzyciskMyszy* b : {w.Czysc, w.Edytuj, w.EditStop, w.WLewo1, w.WPrawo1, w.WGore1, w.WDol1})
    EXPECT_TRUE(Modalne([&] { QTest::mousePress(b, Qt::RightButton); }).isEmpty())
        << b->toolTip().toStdString();
  // The tables open theirs at any time.
  EXPECT_EQ(Modalne([&] { NacisnijKomorke(w.Tabele().WspA, 1, Qt::RightButton); }),
            QStringList{QString::fromUtf8("Wartości \"a\"")});
}

// A right press draws nothing here but still copies the choice of the option group into
// IleWykresow, and it does so whether or not another action runs.
TEST_F(Robocza, PrzyciskRysujOdswiezaTrybWykresowNawetGdyZajety) {
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  KliknijOpcje(w.LiczbaWykresow, 1);
  for (TakNie zajety : {TakNie::nie, TakNie::tak}) {
    // Put out of step with the option group on purpose, so that "kilka" afterwards can only have
    // been set by the press.
    R().IleWykresow = IleWykresowT::jeden;
    S().Zajety = zajety;
    QTest::mousePress(w.RysWykres, Qt::RightButton);
    EXPECT_EQ(R().IleWykresow, IleWykresowT::kilka);
    EXPECT_EQ(S().Zajety, zajety);
  }
}

TEST_F(Robocza, ZamkniecieCzysciObszarIWracaDoOknaTytulowego) {
  TFRobocza& w = Otworz(6);
  // Set by hand, so that closing has a drawing to forget.
  S().UkladNarysowany = TakNie::tak;
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(Piksel(w, 1, 1), KolorTlaPodpowiedzi().rgb());
  EXPECT_EQ(S().UkladNarysowany, TakNie::nie);
  // The title window saw the flag and enabled its buttons again.
  EXPECT_TRUE(App().FTytul().Sinusoida->isEnabled());
  EXPECT_TRUE(App().FTytul().OProgramie->isEnabled());
}

}  // namespace
}  // namespace grafinka::test

namespace grafinka::test {
namespace {

// Checks the layout with everything shown: each control lies inside the window, clear of the
// toolbar and of every other control in the list. A control added to Ukryte() is covered without a
// change here.
TEST_F(Robocza, UkryteKontrolkiNieNachodzaNaSiebieAniNaPasekNarzedzi) {
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  const auto ukryte = w.Ukryte();
  std::vector<QWidget*> k(ukryte.begin(), ukryte.end());
  // Edit1..Edit3 come with their symbol panels.
  k.insert(k.end(), {w.Wyniki().Panel1, w.Wyniki().Panel2, w.Wyniki().Panel3});
  // The controls have different parents and geometry() is relative to the parent, so all
  // rectangles are first brought into window coordinates.
  auto prostokat = [&](QWidget* x) { return QRect(x->mapTo(&w, QPoint(0, 0)), x->size()); };
  for (std::size_t i = 0; i < k.size(); ++i) {
    EXPECT_TRUE(QRect(0, 0, 812, 591).contains(prostokat(k[i]))) << k[i]->toolTip().toStdString();
    // PLiniowa is taken unmapped, which is right only as long as its parent has the same origin as
    // the window.
    EXPECT_FALSE(prostokat(k[i]).intersects(w.PLiniowa->geometry())) << k[i]->toolTip().toStdString();
    // Starting at i + 1 compares each pair once and no control with itself. Rectangles that merely
    // lie side by side do not count as intersecting.
    for (std::size_t j = i + 1; j < k.size(); ++j)
      EXPECT_FALSE(prostokat(k[i]).intersects(prostokat(k[j])))
          << k[i]->toolTip().toStdString() << " / " << k[j]->toolTip().toStdString();
  }
}

// The result fields sit close below the tempo bar: all eleven ticks must
// still show above them.
TEST_F(Robocza, PodzialkaSuwakaTempaWidocznaNadPolemWyniku) {
  TFRobocza& w = Otworz(5);
  // Renders the window with its children, so a field covering part of the slider covers it in the
  // picture too. Window coordinates are used as pixel positions below, which needs a device pixel
  // ratio of 1.
  const QImage obraz = w.grab().toImage();
  const QRect suwak(w.TempoE->mapTo(&w, QPoint(0, 0)), w.TempoE->size());
  // The last row of the slider not covered by the field below it. With the slider ending at 105
  // and the field starting at 100, the search stops at 99.
  const int dolWidoczny = std::min(suwak.bottom(), w.Wyniki().DlaZeraE->mapTo(&w, QPoint(0, 0)).y() - 1);
  int najwiecejKresek = 0;
  for (int y = suwak.top(); y <= dolWidoczny; ++y) {
    int kreski = 0;
    bool ciemny = false;
    for (int x = suwak.left(); x <= suwak.right(); ++x) {
      const bool teraz = qGray(obraz.pixel(x, y)) < 110;
      // Counts the start of each dark run, so a tick several pixels wide counts once: light, dark,
      // dark, light, dark gives 2. The state is reset for each row.
      if (teraz && !ciemny) ++kreski;
      ciemny = teraz;
    }
    // Only some rows cross the ticks, so the row with the most dark runs decides. Positions 0 to
    // 10 make 11 ticks.
    najwiecejKresek = std::max(najwiecejKresek, kreski);
  }
  EXPECT_EQ(najwiecejKresek, 11);
}

// Moves the focus with Tab and Backtab from several fields and expects no message, so that leaving
// a field by keyboard does not start its checks.
TEST_F(Robocza, TabNieUruchamiaSprawdzenWejscia) {
  ZmienRekord(1, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 1;
  });
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  QTest::mousePress(w.Edytuj, Qt::LeftButton);  // refused: the fields' checks would speak up
  // The refused press has already given its message, which must not be counted against the Tab
  // keys.
  CzyscKomunikaty();
  for (QWidget* start :
       std::initializer_list<QWidget*>{w.WartXE, w.WartYE, w.TempoE, w.Wyniki().DlaZeraE, w.Wyniki().Edit1}) {
    Kliknij(start);
    // Stops the test here if nothing has the focus, because the pointer is dereferenced below.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Each pass goes one step forward and one back, so the same neighbouring fields are left and
    // entered repeatedly.
    for (int i = 0; i < 3; ++i) {
      Klawisz(Qt::Key_Tab);
      Klawisz(Qt::Key_Backtab);
    }
    EXPECT_TRUE(QApplication::focusWidget()->focusPolicy() & Qt::TabFocus) << start->toolTip().toStdString();
  }
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

}  // namespace
}  // namespace grafinka::test
