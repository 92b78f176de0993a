// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the title window: the title picture, the kind buttons, close
// and About, the password pictures and the program icon (drawn in Ikona.cpp).
#include <QFontMetricsF>
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <functional>
#include <limits>

#include "Rysunki.h"

namespace grafinka::generator {

namespace {

// Paints the title window's pictures and returns them under the names they are to be stored by.
// TUklad converts function coordinates to pixels, and Wykres uses it to turn a function into a
// path with gaps; the title picture and the function buttons both build on this pair. Przycisk
// supplies the common background, name strip and frame of a button and calls back for the drawing
// in between. ObrazyTytulu gathers the results and adds the icon, which is drawn elsewhere.
// Pictures made with NowyObraz start with undefined pixels, so their painting has to cover the
// whole area.
const QString kSans = "Liberation Sans";
const QString kSzeryf = "Liberation Serif";
const QString kPi = QString(QChar(0x03C0));
const QString kMinus = QString(QChar(0x2212));
// A function returns this where it has no value. Wykres tests for finite values, so the NaN
// becomes a gap in the curve.
constexpr double kBrak = std::numeric_limits<double>::quiet_NaN();

// These colours tie a function's graph, legend entry and button together. The title picture also
// recognises tg and ctg by comparing colours, so the four must stay distinct.
const QColor kSin(215, 35, 35);
const QColor kCos(25, 85, 215);
const QColor kTg(235, 130, 0);
const QColor kCtg(140, 45, 175);

using Funkcja = std::function<double(double)>;

// Maps function coordinates onto a pixel rectangle.
struct TUklad {
  // The structure is filled by brace lists in this order: rectangle, xmin, xmax, ymin, ymax.
  // Neither range may be empty, since the conversion divides by its length.
  QRectF piksele;
  double xmin, xmax, ymin, ymax;
  // Interpolates linearly and flips y, because pixel rows grow downwards: ymin lands on the bottom
  // edge and ymax on the top edge.
  QPointF operator()(double x, double y) const {
    return {piksele.left() + (x - xmin) / (xmax - xmin) * piksele.width(),
            piksele.bottom() - (y - ymin) / (ymax - ymin) * piksele.height()};
  }
  double Px(double x) const { return (*this)(x, 0).x(); }
  double Py(double y) const { return (*this)(0, y).y(); }
};

// The graph as a path broken wherever the function is undefined, leaves the
// picture or jumps (the branches of tg, ctg and the hyperbola).
QPainterPath Wykres(const TUklad& u, const Funkcja& f, double od, double do_, double krok) {
  QPainterPath s;
  bool w_trakcie = false;
  double poprzedni = 0;
  // Samples up to 0.6 of the height outside the range still count, so a curve runs past the edge
  // instead of stopping short of it. With a range of -3 to 3, values between -6.6 and 6.6 are
  // accepted.
  const double zapas = (u.ymax - u.ymin) * 0.6;
  // The half step of tolerance keeps the last sample when rounding errors add up in x. The step
  // must be positive or the loop would not end.
  for (double x = od; x <= do_ + krok / 2; x += krok) {
    const double y = f(x);
    const bool dobry = std::isfinite(y) && y > u.ymin - zapas && y < u.ymax + zapas;
    // A bad value ends the current piece and is skipped. A jump larger than the whole y range also
    // ends it, but that sample is good and starts the next piece, so the two branches beside a
    // pole are not joined by a vertical line.
    if (!dobry || (w_trakcie && std::abs(y - poprzedni) > (u.ymax - u.ymin))) {
      w_trakcie = false;
      if (!dobry) continue;
    }
    if (w_trakcie)
      s.lineTo(u(x, y));
    else
      s.moveTo(u(x, y));
    w_trakcie = true;
    // Only accepted samples are remembered, and the value is compared only while a piece is open,
    // so a stale one from before a gap has no effect.
    poprzedni = y;
  }
  return s;
}

// At π/2 the computed cosine is not exactly zero but about 6e-17, so an equality test would miss
// the pole; the threshold catches it. Ctg treats the sine in the same way.
double Tg(double x) {
  const double c = std::cos(x);
  return std::abs(c) < 1e-9 ? kBrak : std::sin(x) / c;
}
double Ctg(double x) {
  const double s = std::sin(x);
  return std::abs(s) < 1e-9 ? kBrak : std::cos(x) / s;
}

QPen Pioro(const QColor& c, qreal w, Qt::PenStyle styl = Qt::SolidLine) {
  return QPen(c, w, styl, Qt::RoundCap, Qt::RoundJoin);
}

// The head is drawn pointing right with its tip at the origin and then turned, so -90 points up.
// The notch at -10 is where an axis line disappears into the head.
void GrotStrzalki(QPainter& p, QPointF czubek, qreal kat, const QColor& c) {
  p.save();
  p.translate(czubek);
  p.rotate(kat);
  QPainterPath s;
  s.moveTo(0, 0);
  s.lineTo(-13, -5.5);
  s.lineTo(-10, 0);
  s.lineTo(-13, 5.5);
  s.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(s);
  p.restore();
}

// Title picture, 740 x 547. The program writes "Spokojnie..." at (500, 80)
// and "to nie musi być trudne" at (10, 450) in Times New Roman 30 bold, and
// the row of buttons covers the top 75 pixels: those places stay quiet.
QImage Tytul() {
  constexpr int W = 740, H = 547;
  QImage o = NowyObraz(W, H, QImage::Format_RGB32);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient tlo(0, 0, 0, H);
  tlo.setColorAt(0, QColor(226, 240, 255));
  tlo.setColorAt(0.55, QColor(246, 250, 255));
  tlo.setColorAt(1, QColor(255, 248, 228));
  // This fill must span the full picture, because the image was created with undefined contents.
  p.fillRect(QRect(0, 0, W, H), tlo);

  // One unit of y is 80 pixels and so is one radian of x, so the unit circle
  // and the graphs share a scale, as in the program's own presentation.
  const double J = 80.0;
  const QPointF O(175, 300);
  // The ranges are worked out from the pixel size and O so that u agrees with O and J. For y, the
  // 247 pixels below O give ymin = -3.0875 and the 300 above give ymax = 3.75; u(0, 0) then falls
  // exactly on (175, 300).
  const TUklad u{QRectF(0, 0, W, H), -O.x() / J, (W - O.x()) / J, -(H - O.y()) / J, O.y() / J};

  // Grid: fine lines every π/4 and 0.5, stronger every π/2 and 1.
  for (int k = -12; k <= 40; ++k) {
    const double x = O.x() + k * M_PI / 4 * J;
    // The loop range is deliberately wider than the picture, and lines outside are dropped here.
    // At present k from -2 to 8 remains, that is x from about 49 to 678.
    if (x < 0 || x > W) continue;
    p.setPen(QPen(k % 2 == 0 ? QColor(178, 200, 228) : QColor(210, 224, 240), 1));
    p.drawLine(QPointF(x, 0), QPointF(x, H));
  }
  for (int k = -20; k <= 20; ++k) {
    const double y = O.y() + k * J / 2;
    if (y < 0 || y > H) continue;
    p.setPen(QPen(k % 2 == 0 ? QColor(178, 200, 228) : QColor(210, 224, 240), 1));
    p.drawLine(QPointF(0, y), QPointF(W, y));
  }

  // Asymptotes of tg and ctg, faint and dashed in the graphs' colours.
  for (int k = 0; k < 5; ++k) {
    // The tg lines fall at about x = 301 and 552, the ctg lines at about 426 and 678. The ctg pole
    // at k = 0 is skipped because the y axis already stands there. The lines start at y = 80,
    // below the row of buttons.
    const double x_tg = O.x() + (M_PI / 2 + k * M_PI) * J;
    const double x_ctg = O.x() + k * M_PI * J;
    if (x_tg < W) {
      p.setPen(Pioro(QColor(kTg.red(), kTg.green(), kTg.blue(), 110), 1.5, Qt::DashLine));
      p.drawLine(QPointF(x_tg, 80), QPointF(x_tg, H));
    }
    if (x_ctg < W && k > 0) {
      p.setPen(Pioro(QColor(kCtg.red(), kCtg.green(), kCtg.blue(), 110), 1.5, Qt::DashLine));
      p.drawLine(QPointF(x_ctg, 80), QPointF(x_ctg, H));
    }
  }

  // The unit circle left of the origin, with an angle, its point and the
  // point's height carried across to the sine graph.
  const QPointF S(O.x() - J, O.y());
  p.setPen(Pioro(QColor(70, 90, 130), 2));
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(S, J, J);
  const double kat = 1.0;
  const QPointF P(S.x() + J * std::cos(kat), S.y() - J * std::sin(kat));
  p.setBrush(QColor(255, 220, 120, 150));
  p.setPen(Qt::NoPen);
  // Qt measures pie angles in sixteenths of a degree, counterclockwise from the right: one radian
  // is 57.3 degrees, or 917 units.
  p.drawPie(QRectF(S.x() - 26, S.y() - 26, 52, 52), 0, qRound(kat * 180 / M_PI * 16));
  p.setPen(Pioro(QColor(70, 90, 130), 1.5));
  p.drawLine(S, P);
  p.setPen(Pioro(kSin, 2, Qt::DashLine));
  p.drawLine(P, QPointF(P.x(), S.y()));
  p.setPen(Pioro(QColor(120, 120, 120), 1.5, Qt::DotLine));
  // Both ends lie 80 * sin(1), about 67 pixels, above the axis. The line is level only because the
  // circle's radius and the graph's unit are both J.
  p.drawLine(P, u(kat, std::sin(kat)));

  // Axes with arrowheads.
  const QColor kOs(50, 55, 80);
  p.setPen(Pioro(kOs, 2));
  // The axis stops 4 pixels short of the arrow's tip, inside the head, so its thick round end does
  // not blunt the point.
  p.drawLine(QPointF(4, O.y()), QPointF(W - 8, O.y()));
  p.drawLine(QPointF(O.x(), H - 4), QPointF(O.x(), 84));
  GrotStrzalki(p, QPointF(W - 4, O.y()), 0, kOs);
  GrotStrzalki(p, QPointF(O.x(), 80), -90, kOs);

  // Graphs.
  const double krok = 0.5 / J;
  const struct {
    Funkcja f;
    QColor kolor;
  } wykresy[] = {
      {[](double x) { return std::tan(x) == 0 ? 0.0 : Tg(x); }, kTg},
      {Ctg, kCtg},
      {[](double x) { return std::cos(x); }, kCos},
      {[](double x) { return std::sin(x); }, kSin},
  };
  // The pie's yellow brush is still set at this point, and drawPath would fill the curves with it.
  p.setBrush(Qt::NoBrush);
  // The array order is the stacking order: tg and ctg first, then cos, with sin on top.
  for (const auto& w : wykresy) {
    // tg and ctg cross the whole picture: a lighter line keeps sin and cos in front.
    p.setPen(Pioro(w.kolor, w.kolor == kTg || w.kolor == kCtg ? 2.6 : 3.6));
    p.drawPath(Wykres(u, w.f, u.xmin, u.xmax, krok));
  }
  // The two marked points follow the graphs so that the curves do not cross them.
  p.setPen(Pioro(QColor(40, 40, 40), 1.5));
  p.setBrush(Qt::white);
  p.drawEllipse(P, 4.5, 4.5);
  p.setBrush(kSin);
  p.drawEllipse(u(kat, std::sin(kat)), 4.5, 4.5);

  // Tick labels in multiples of π and whole numbers.
  const QFont opis = Czcionka(kSzeryf, 17, true, true);
  const QFontMetricsF mo(opis);
  p.setFont(opis);
  // Centres a label on a translucent white plate so it stays readable over grid and curves. The
  // plate is measured with mo, so opis must still be the painter's font. Pen and brush are left
  // changed, which is why the loops below set their pen again for each tick.
  auto napis = [&](QPointF srodek, const QString& t) {
    const QRectF r(srodek.x() - mo.horizontalAdvance(t) / 2 - 3, srodek.y() - mo.height() / 2,
                   mo.horizontalAdvance(t) + 6, mo.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(kOs);
    p.drawText(r, Qt::AlignCenter, t);
  };
  const QString piki[] = {kPi + "/2", kPi, "3" + kPi + "/2", "2" + kPi};
  for (int k = 1; k <= 4; ++k) {
    const double x = O.x() + k * M_PI / 2 * J;
    p.setPen(Pioro(kOs, 2));
    p.drawLine(QPointF(x, O.y() - 6), QPointF(x, O.y() + 6));
    napis(QPointF(x + 16, O.y() + 20), piki[k - 1]);
  }
  // The labels stop at 2, which sits at y = 140; a 3 would be at y = 60, under the buttons.
  for (int k : {-1, 1, 2}) {
    const double y = O.y() - k * J;
    p.setPen(Pioro(kOs, 2));
    p.drawLine(QPointF(O.x() - 6, y), QPointF(O.x() + 6, y));
    napis(QPointF(O.x() - 20, y - 12), k < 0 ? kMinus + QString::number(-k) : QString::number(k));
  }
  napis(QPointF(O.x() - 12, O.y() + 18), "0");
  napis(QPointF(W - 18, O.y() - 22), "x");
  napis(QPointF(O.x() + 20, 92), "y");

  // Legend in the lower right corner, clear of both texts.
  const QRectF legenda(530, 398, 196, 104);
  p.setPen(Pioro(QColor(150, 170, 200), 1.5));
  p.setBrush(QColor(255, 255, 255, 225));
  p.drawRoundedRect(legenda, 8, 8);
  const QFont fl = Czcionka(kSzeryf, 19, true, true);
  p.setFont(fl);
  const struct {
    QString tekst;
    QColor kolor;
  } wpisy[] = {{"y = sin x", kSin}, {"y = cos x", kCos}, {"y = tg x", kTg}, {"y = ctg x", kCtg}};
  for (int i = 0; i < 4; ++i) {
    // Rows are 24 pixels apart, from y = 414 to 486, inside a frame that ends at 502. The count of
    // 4 in the loop has to match wpisy.
    const double y = legenda.top() + 16 + i * 24;
    p.setPen(Pioro(wpisy[i].kolor, 4));
    p.drawLine(QPointF(legenda.left() + 14, y), QPointF(legenda.left() + 52, y));
    p.setPen(QColor(40, 40, 60));
    p.drawText(QPointF(legenda.left() + 64, y + 7), wpisy[i].tekst);
  }

  // Quiet panels under the two texts written by the program.
  const QFont napisy = Czcionka(kSzeryf, 40, true);
  const QFontMetricsF mn(napisy);
  auto spokojnie = [&](QPointF lewy_gorny, const QString& t) {
    const QRectF r(lewy_gorny.x() - 10, lewy_gorny.y() - 4, mn.horizontalAdvance(t) + 22, mn.height() + 8);
    p.setPen(Pioro(QColor(255, 255, 255, 240), 2));
    p.setBrush(QColor(255, 255, 255, 215));
    // The limit lies 20 pixels outside the picture, more than the corner radius of 14, so a panel
    // cut off there shows a straight edge at the border rather than rounded corners.
    p.drawRoundedRect(r.intersected(QRectF(-20, -20, W + 40, H + 40)), 14, 14);
  };
  spokojnie(QPointF(500, 80), "Spokojnie...");
  spokojnie(QPointF(10, 450), QString::fromUtf8("to nie musi być trudne"));
  p.end();
  return o;
}

// Kind buttons, 106 x 66: a small graph above and the kind's name on a strip
// in the graph's colour below.
constexpr int kPW = 106, kPH = 66, kPasek = 16;

// The callback draws between the background and the name strip, on the same painter. It must undo
// any shift or clipping it sets, or the strip and frame would be misplaced or cut.
QImage Przycisk(const QString& nazwa, const QColor& kolor,
                const std::function<void(QPainter&, QRectF)>& rysunek) {
  QImage o = NowyObraz(kPW, kPH, QImage::Format_RGB32);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient tlo(0, 0, 0, kPH - kPasek);
  tlo.setColorAt(0, QColor(255, 255, 255));
  tlo.setColorAt(1, QColor(236, 243, 252));
  p.fillRect(QRect(0, 0, kPW, kPH - kPasek), tlo);
  // The drawing area is 100 x 44 pixels: the 66 rows less the strip's 16 and a margin of 3 on each
  // side.
  const QRectF pole(3, 3, kPW - 6, kPH - kPasek - 6);
  rysunek(p, pole);
  const QRect pasek(0, kPH - kPasek, kPW, kPasek);
  p.fillRect(pasek, kolor.darker(125));
  p.setPen(Qt::white);
  p.setFont(Czcionka(kSans, 11, true));
  p.drawText(pasek, Qt::AlignCenter, nazwa);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::NoBrush);
  // Without smoothing, the one-pixel frame lands exactly on the outermost pixels. Width and height
  // are reduced by one because drawRect's outline reaches one pixel further.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.drawRect(0, 0, kPW - 1, kPH - 1);
  p.end();
  return o;
}

void SiatkaIOsie(QPainter& p, const TUklad& u, double krok_x, double krok_y) {
  p.setPen(QPen(QColor(214, 224, 238), 1));
  // Starts at the first multiple of the step inside the range. For xmin = -0.6 and a step of π/2
  // that is 0, followed by π/2, π, 3π/2 and 2π. The steps must be positive.
  for (double x = std::ceil(u.xmin / krok_x) * krok_x; x <= u.xmax; x += krok_x)
    p.drawLine(QPointF(u.Px(x), u.piksele.top()), QPointF(u.Px(x), u.piksele.bottom()));
  for (double y = std::ceil(u.ymin / krok_y) * krok_y; y <= u.ymax; y += krok_y)
    p.drawLine(QPointF(u.piksele.left(), u.Py(y)), QPointF(u.piksele.right(), u.Py(y)));
  p.setPen(QPen(QColor(70, 70, 90), 1.2));
  // The axes are drawn without checking that 0 lies in the range, so both ranges have to contain
  // it.
  p.drawLine(QPointF(u.piksele.left(), u.Py(0)), QPointF(u.piksele.right(), u.Py(0)));
  p.drawLine(QPointF(u.Px(0), u.piksele.top()), QPointF(u.Px(0), u.piksele.bottom()));
}

QImage PrzyciskFunkcji(const QString& nazwa, const QColor& kolor, double xmin, double xmax, double ymin,
                       double ymax, double krok_x, double krok_y, const Funkcja& f,
                       const std::vector<double>& asymptoty = {}) {
  // The lambda captures the parameters by reference, which works because Przycisk calls it before
  // returning.
  return Przycisk(nazwa, kolor, [&](QPainter& p, QRectF pole) {
    const TUklad u{pole, xmin, xmax, ymin, ymax};
    SiatkaIOsie(p, u, krok_x, krok_y);
    p.setPen(Pioro(kolor.lighter(130), 1, Qt::DashLine));
    for (double a : asymptoty) p.drawLine(QPointF(u.Px(a), pole.top()), QPointF(u.Px(a), pole.bottom()));
    p.save();
    // Wykres lets curves run beyond the y range, so they are clipped to the drawing area. The
    // restore afterwards lifts the clip for the name strip.
    p.setClipRect(pole);
    p.setPen(Pioro(kolor, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(Wykres(u, f, xmin, xmax, (xmax - xmin) / 400));
    p.restore();
  });
}

QImage PrzyciskOkregu() {
  const QColor kolor(0, 140, 120);
  return Przycisk(QString::fromUtf8("okrąg"), kolor, [&](QPainter& p, QRectF pole) {
    // Equal scales on both axes, so the circle is round.
    const double na_jednostke = pole.height() / 5.6;
    // The 44 rows show 5.6 units, about 7.86 pixels each, so half the width of 100 pixels comes to
    // about 6.36 units.
    const double pol_x = pole.width() / 2 / na_jednostke;
    const TUklad u{pole, -pol_x, pol_x, -2.8, 2.8};
    SiatkaIOsie(p, u, 1, 1);
    p.setPen(Pioro(kolor, 2.2));
    p.setBrush(Qt::NoBrush);
    // drawEllipse takes its radii in pixels, hence the multiplication; only the centre goes
    // through u.
    p.drawEllipse(u(0.6, 0.2), 2.1 * na_jednostke, 2.1 * na_jednostke);
    p.setPen(Qt::NoPen);
    p.setBrush(kolor);
    p.drawEllipse(u(0.6, 0.2), 2, 2);
  });
}

QImage PrzyciskZamknij() {
  return Przycisk("Zamknij", QColor(200, 30, 30), [](QPainter& p, QRectF pole) {
    // An exit: door frame, open door and an arrow going out.
    p.save();
    // Places a 44 x 44 square, as high as the drawing area, in its middle. The door reaches down
    // to 46, which becomes row 49, just above the strip that starts at 50.
    p.translate(pole.center() - QPointF(22, 22));
    p.setPen(Pioro(QColor(90, 50, 20), 2));
    p.setBrush(QColor(250, 240, 220));
    p.drawRect(QRectF(4, 2, 20, 40));
    QPainterPath drzwi;
    drzwi.moveTo(4, 2);
    drzwi.lineTo(15, 6);
    drzwi.lineTo(15, 46);
    drzwi.lineTo(4, 42);
    drzwi.closeSubpath();
    p.setBrush(QColor(170, 100, 45));
    p.drawPath(drzwi);
    QPainterPath s;
    s.moveTo(19, 18);
    s.lineTo(32, 18);
    s.lineTo(32, 11);
    s.lineTo(45, 22);
    s.lineTo(32, 33);
    s.lineTo(32, 26);
    s.lineTo(19, 26);
    s.closeSubpath();
    p.setPen(Pioro(QColor(0, 90, 0), 1.5));
    p.setBrush(QColor(40, 190, 40));
    p.drawPath(s);
    p.restore();
  });
}

QImage PrzyciskOProgramie() {
  return Przycisk("O programie", QColor(30, 90, 200), [](QPainter& p, QRectF pole) {
    const QPointF c = pole.center();
    p.setPen(Pioro(QColor(10, 50, 140), 1.5));
    // The gradient's centre is moved up and left of the disc's centre, which makes it look like a
    // lit ball.
    QRadialGradient g(c - QPointF(5, 6), 24);
    g.setColorAt(0, QColor(110, 170, 255));
    g.setColorAt(1, QColor(25, 85, 200));
    p.setBrush(g);
    p.drawEllipse(c, 20, 20);
    p.setPen(Qt::white);
    TekstWSrodkuAtramentu(p, QRectF(c.x() - 20, c.y() - 20, 40, 40), "i", Czcionka(kSzeryf, 34, true));
  });
}

QImage HasloObrazek() {
  // A golden key, 18 x 17.
  QImage o = NowyPrzezroczysty(18, 17);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Pioro(QColor(120, 80, 0), 1.2));
  p.setBrush(QColor(240, 190, 40));
  QPainterPath klucz;
  klucz.addEllipse(QPointF(5, 8.5), 4.3, 4.3);
  klucz.addRect(QRectF(8.5, 7, 9, 3));
  klucz.addRect(QRectF(12.5, 10, 2, 3.5));
  klucz.addRect(QRectF(15.5, 10, 2, 2.5));
  // The ring and the shaft overlap between x = 8.5 and 9.3. Merging them removes the inner
  // outlines and keeps the default odd-even fill from leaving a hole in the overlap.
  p.drawPath(klucz.simplified());
  p.setBrush(QColor(255, 255, 255, 0));
  // In this mode painting erases to transparency whatever the colour. The pen is still 1.2 wide
  // and erases too, so the hole has a radius of 2.2, not 1.6.
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.drawEllipse(QPointF(4.2, 8.5), 1.6, 1.6);
  p.end();
  return o;
}

QImage HasloPrzycisk() {
  // A small diskette, 16 x 16, for the "save password" button.
  QImage o = NowyPrzezroczysty(16, 16);
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath obudowa;
  obudowa.moveTo(1.5, 1.5);
  obudowa.lineTo(12, 1.5);
  obudowa.lineTo(14.5, 4);
  obudowa.lineTo(14.5, 14.5);
  obudowa.lineTo(1.5, 14.5);
  obudowa.closeSubpath();
  p.setPen(Pioro(QColor(10, 30, 80), 1));
  p.setBrush(QColor(40, 80, 180));
  p.drawPath(obudowa);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(205, 210, 220));
  p.drawRect(QRectF(4, 1.5, 7, 4.5));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3.5, 8, 9, 5.5));
  p.end();
  return o;
}

}  // namespace

std::vector<TObraz> ObrazyTytulu() {
  // The trigonometric buttons show one period with 0.6 to spare at both ends. Asymptotes are not
  // derived from the function, so those listed must match the range; the ctg pole at 0 is left out
  // because it coincides with the y axis.
  const double d = 2 * M_PI;
  return {
      {"tytul", Tytul()},
      {"ikona", IkonaWRozmiarze(64)},
      {"przycisk_1", PrzyciskFunkcji("liniowa", QColor(40, 120, 40), -3, 3, -2.2, 2.2, 1, 1,
                                     [](double x) { return 0.6 * x + 0.5; })},
      {"przycisk_2", PrzyciskFunkcji("kwadratowa", QColor(200, 90, 0), -3, 3, -2.5, 3.5, 1, 1,
                                     [](double x) { return 0.8 * x * x - 1.8; })},
      {"przycisk_3", PrzyciskFunkcji("hiperbola", QColor(160, 40, 110), -4, 4, -3, 3, 1, 1,
                                     [](double x) { return x == 0 ? kBrak : 1.5 / x; })},
      {"przycisk_4", PrzyciskOkregu()},
      {"przycisk_5", PrzyciskFunkcji("sinusoida", kSin, -0.6, d + 0.6, -1.35, 1.35, M_PI / 2, 0.5,
                                     [](double x) { return std::sin(x); })},
      {"przycisk_6", PrzyciskFunkcji("cosinusoida", kCos, -0.6, d + 0.6, -1.35, 1.35, M_PI / 2, 0.5,
                                     [](double x) { return std::cos(x); })},
      {"przycisk_7",
       PrzyciskFunkcji("tangens", kTg, -0.6, d + 0.6, -3, 3, M_PI / 2, 1, Tg, {M_PI / 2, 3 * M_PI / 2})},
      {"przycisk_8", PrzyciskFunkcji("cotangens", kCtg, -0.6, d + 0.6, -3, 3, M_PI / 2, 1, Ctg, {M_PI, d})},
      {"przycisk_9", PrzyciskFunkcji(QString::fromUtf8("potęgowa"), QColor(0, 120, 160), -2, 2, -2.6, 2.6,
                                     0.5, 1, [](double x) { return x * x * x / 2; })},
      {"przycisk_10", PrzyciskFunkcji(QString::fromUtf8("wykładnicza"), QColor(180, 60, 30), -3, 3, -0.8, 6,
                                      1, 1, [](double x) { return std::pow(2.0, x); })},
      {"przycisk_11", PrzyciskFunkcji("logarytmiczna", QColor(90, 70, 180), -1, 7, -2.6, 2.6, 1, 1,
                                      [](double x) { return x <= 0 ? kBrak : std::log2(x); })},
      {"przycisk_zamknij", PrzyciskZamknij()},
      {"przycisk_oprogramie", PrzyciskOProgramie()},
      {"haslo_obrazek", HasloObrazek()},
      {"haslo_przycisk", HasloPrzycisk()},
  };
}

}  // namespace grafinka::generator
