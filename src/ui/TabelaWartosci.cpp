// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TabelaWartosci.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <cmath>

#include "ui/GranicaBledow.h"

#include "ui/Klawisze.h"
namespace grafinka {

// Cell editor: our filtering line edit, whose every change is the cell's text at once.
class DelegatKomorki : public QStyledItemDelegate {
 public:
  explicit DelegatKomorki(TabelaWartosci* t) : QStyledItemDelegate(t), t_(t) {}

  QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem&, const QModelIndex& idx) const override {
    auto* e = new PoleEdycji(rodzic);
    e->setFrame(false);
    e->setFocusPolicy(Qt::StrongFocus);
    auto* t = t_;
    // A key the grid has already filtered is handed to the new editor: not again.
    e->UstawFiltr([t](QChar c) { return t->przekazanie_ || t->Przepusc(c); });
    const int kol = idx.column() + 1;
    QObject::connect(e, &QLineEdit::textChanged, t, [t, e, kol](const QString& s) {
      if (t->edytor_ == e) {
        auto* it = t->item(0, kol - 1);
        if (it && it->text() != s) it->setText(s);
      }
    });
    QObject::connect(e, &PoleEdycji::klawiszPuszczony, t, &TabelaWartosci::klawiszPuszczony);
    QObject::connect(e, &QObject::destroyed, t, [t, e] { t->EdytorZamkniety(e); });
    t->EdytorOtwarty(e, kol);
    return e;
  }

  void setEditorData(QWidget* edytor, const QModelIndex& idx) const override {
    // Called again on every change of the cell; rewriting an equal text would
    // move the caret to the end.
    auto* e = static_cast<QLineEdit*>(edytor);
    const QString s = idx.data(Qt::EditRole).toString();
    if (e->text() != s) e->setText(s);
  }

  bool eventFilter(QObject* o, QEvent* ev) override {
    // Enter and Escape are taken by the delegate before the editor sees them:
    // they are typed characters all the same.
    if (ev->type() == QEvent::KeyPress && !t_->przekazanie_) {
      auto* k = static_cast<QKeyEvent*>(ev);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
        const QChar c = ZnakKlawisza(*k);
        if (!t_->Przepusc(c)) return true;
      }
    }
    return QStyledItemDelegate::eventFilter(o, ev);
  }

 private:
  TabelaWartosci* t_;
};

TabelaWartosci::TabelaWartosci(QWidget* rodzic) : QTableWidget(1, LiczbaKolumn - 1, rodzic) {
  setItemDelegate(new DelegatKomorki(this));
  horizontalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  horizontalHeader()->setDefaultSectionSize(35);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The fixed header cell is the row header: it stays put while the values scroll.
  auto* vh = verticalHeader();
  vh->setMinimumSectionSize(1);
  vh->setDefaultSectionSize(21);
  vh->setSectionResizeMode(QHeaderView::Fixed);
  vh->setFixedWidth(35);
  vh->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  vh->setSectionsClickable(false);
  vh->setHighlightSections(false);
  vh->installEventFilter(this);
  vh->viewport()->installEventFilter(this);
  vh->setContextMenuPolicy(Qt::NoContextMenu);
  setVerticalHeaderItem(0, new QTableWidgetItem(QString()));
  for (int k = 0; k < LiczbaKolumn - 1; ++k) {
    auto* it = new QTableWidgetItem(QString());
    it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setItem(0, k, it);
  }
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setFocusPolicy(Qt::ClickFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  viewport()->setContextMenuPolicy(Qt::NoContextMenu);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setCurrentCell(0, 0);
  if (qApp) connect(qApp, &QApplication::focusChanged, this, &TabelaWartosci::ZmianaFokusu);
}

void TabelaWartosci::UstawEdycje(bool mozna) {
  edycja_ = mozna;
  if (mozna) {
    // No SelectedClicked: its delayed editor would swallow the first typed key.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
  } else {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (edytor_) {
      PoleEdycji* e = edytor_;
      commitData(e);
      closeEditor(e, QAbstractItemDelegate::NoHint);
      EdytorZamkniety(e);
    }
  }
}

QString TabelaWartosci::Tekst(int kol) const {
  if (kol == 0) return verticalHeaderItem(0) ? verticalHeaderItem(0)->text() : QString();
  if (kol < 1 || kol >= LiczbaKolumn) return {};
  const auto* it = item(0, kol - 1);
  return it ? it->text() : QString();
}

void TabelaWartosci::UstawTekst(int kol, const QString& tekst) {
  if (kol == 0) {
    verticalHeaderItem(0)->setText(tekst);
    return;
  }
  if (kol < 1 || kol >= LiczbaKolumn) return;
  item(0, kol - 1)->setText(tekst);  // an open editor of that cell follows (setEditorData)
}

int TabelaWartosci::KomorkaPod(const QPoint& p) const {
  const QHeaderView* vh = verticalHeader();
  if (vh->isVisibleTo(this) && vh->geometry().contains(p)) {
    const QPoint w = vh->viewport()->mapFrom(this, p);
    return vh->logicalIndexAt(w.y()) == 0 ? 0 : -1;
  }
  const QPoint v = viewport()->mapFrom(this, p);
  if (!viewport()->rect().contains(v)) return -1;
  const QModelIndex idx = indexAt(v);
  return idx.isValid() ? idx.column() + 1 : -1;
}

QPoint TabelaWartosci::SrodekKomorki(int kol) {
  if (kol == 0) {
    const QHeaderView* vh = verticalHeader();
    return vh->viewport()->mapTo(this, QPoint(vh->viewport()->width() / 2, rowHeight(0) / 2));
  }
  const QModelIndex idx = model()->index(0, kol - 1);
  scrollTo(idx);
  return viewport()->mapTo(this, visualRect(idx).center());
}

bool TabelaWartosci::event(QEvent* e) {
  const bool wynik = QTableWidget::event(e);
  if (e->type() != QEvent::Paint) return wynik;
  // At a fractional scale the style's one-pixel frame falls between device
  // pixels and under the viewport and scroll bar: the frame as the style draws
  // it at scale 1, each of its pixels a whole block of device pixels.
  const qreal d = devicePixelRatioF();
  if (d == std::floor(d)) return wynik;
  const int f = frameWidth();
  if (f <= 0) return wynik;
  QImage ramka(size(), QImage::Format_ARGB32_Premultiplied);
  ramka.fill(Qt::transparent);
  {
    QPainter q(&ramka);
    QStyleOptionFrame o;
    initStyleOption(&o);
    style()->drawControl(QStyle::CE_ShapedFrame, &o, &q, this);
  }
  QPainter p(this);
  for (const QRect& pas : {QRect(0, 0, width(), f), QRect(0, height() - f, width(), f),
                           QRect(0, 0, f, height()), QRect(width() - f, 0, f, height())})
    p.drawImage(pas, ramka, pas);
  return wynik;
}

void TabelaWartosci::UstawKolorNaglowka(const QColor& kolor) {
  tloNaglowka_ = kolor;
  OdswiezNaglowek();
}

void TabelaWartosci::OdswiezNaglowek() {
  verticalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: %2; "
                                                 "border: 0px; border-right: 1px solid gray; padding: 0px; }")
                                      .arg(tloNaglowka_.name(), tekstNaglowka_.name()));
}

void TabelaWartosci::UstawKolorKomorek(const QColor& tlo, const QColor& tekst) {
  if (tekst != tekstNaglowka_) {
    tekstNaglowka_ = tekst;
    OdswiezNaglowek();
  }
  QPalette p = palette();
  p.setColor(QPalette::Base, tlo);
  p.setColor(QPalette::Text, tekst);
  setPalette(p);
}

// The cell editors die with the viewport, after this part of the table is
// gone: their signals must not reach it any more.
TabelaWartosci::~TabelaWartosci() {
  for (auto* e : findChildren<PoleEdycji*>()) QObject::disconnect(e, nullptr, this, nullptr);
  edytor_ = nullptr;
}

PoleEdycji* TabelaWartosci::Edytor() const { return edytor_; }

bool TabelaWartosci::Przepusc(QChar c) {
  if (!filtr_) return true;
  bool wynik = false;
  Chron([&] { wynik = filtr_(c); });
  return wynik;
}

void TabelaWartosci::EdytorOtwarty(PoleEdycji* edytor, int kol) {
  edytor_ = edytor;
  kolEdytora_ = kol;
}

void TabelaWartosci::EdytorZamkniety(PoleEdycji* edytor) {
  if (edytor_ == edytor) {
    edytor_ = nullptr;
    kolEdytora_ = -1;
  }
}

bool TabelaWartosci::Wewnatrz(const QWidget* w) const { return w && (w == this || isAncestorOf(w)); }

void TabelaWartosci::ZmianaFokusu(QWidget* stary, QWidget* nowy) {
  // Like the classic "enter" event: focus moving between the grid and its
  // editor is no entry, and a window activated again (a message box closed)
  // keeps its focused control without a new entry.
  if (Wewnatrz(nowy)) {
    if (!fokusWewnatrz_) {
      fokusWewnatrz_ = true;
      poprzedniFokus_ = stary;
      emit wejscie();
    }
  } else {
    // Keys pressed in the grid are released elsewhere now (a message box).
    wcisniete_.clear();
    if (nowy && nowy->window() == window()) fokusWewnatrz_ = false;
  }
}

void TabelaWartosci::keyPressEvent(QKeyEvent* e) {
  wcisniete_.insert(e->key());
  // On the current cell, Enter or Space is the left button (choose its value)
  // and F1, Shift+F10 or the Menu key the right one, while no cell is edited.
  const TKlawiszMyszy m = KlawiszMyszy(e);
  if (m != TKlawiszMyszy::zaden && state() != QAbstractItemView::EditingState &&
      (m == TKlawiszMyszy::prawy || !edycja_)) {
    e->accept();
    const int kol = currentIndex().isValid() ? currentIndex().column() + 1 : 1;
    emit wcisniety(m == TKlawiszMyszy::lewy ? Qt::LeftButton : Qt::RightButton, SrodekKomorki(kol));
    return;
  }
  const QChar c = ZnakKlawisza(*e);
  if (!c.isNull()) {
    if (!Przepusc(c)) {
      e->accept();
      return;
    }
    przekazanie_ = true;
    QTableWidget::keyPressEvent(e);
    przekazanie_ = false;
    return;
  }
  QTableWidget::keyPressEvent(e);
}

void TabelaWartosci::keyReleaseEvent(QKeyEvent* e) {
  QTableWidget::keyReleaseEvent(e);
  if (!e->isAutoRepeat() && wcisniete_.remove(e->key())) emit klawiszPuszczony(e->key());
}

void TabelaWartosci::mousePressEvent(QMouseEvent* e) {
  const QPoint p = viewport()->mapTo(this, e->position().toPoint());
  if (e->button() == Qt::LeftButton)
    QTableWidget::mousePressEvent(e);
  else
    e->accept();
  emit wcisniety(e->button(), p);
}

bool TabelaWartosci::eventFilter(QObject* o, QEvent* e) {
  auto* vh = verticalHeader();
  if ((o == vh || o == vh->viewport()) &&
      (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (e->type() == QEvent::MouseButtonPress) {
      if (m->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
      emit wcisniety(m->button(), static_cast<QWidget*>(o)->mapTo(this, m->position().toPoint()));
    }
    return true;
  }
  return QTableWidget::eventFilter(o, e);
}

}  // namespace grafinka
