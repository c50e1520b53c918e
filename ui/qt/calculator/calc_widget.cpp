// SPDX-License-Identifier: MIT
// The calculator picture, its input handlers and its tape.
#include "ui/qt/calculator/calc_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cstdlib>

#include "engine/keypad_table.h"
#include "keys/dispatcher.h"
#include "ui/calculator/painter.h"
#include "ui/calculator/tape.h"
#include "ui/calculator/undo_history.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/calculator/qt_front_end.h"
#include "ui/qt/calculator/zoom.h"
#include "ui/qt/platform/canvas_fonts.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/platform/scroll_bar_qt.h"

namespace zelk {

namespace {
bool inside(const Rect& r, int x, int y) {
  // The right and bottom edges are outside, so of two rectangles that share an edge only one
  // claims a point on it.
  return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}
constexpr Rect kClient{0, 0, kClientWidth, kClientHeight};
}  // namespace

CalcWidget::CalcWidget(CalculatorDocument& doc, QWidget* parent)
    : FramebufferWidget(parent), fonts_(CanvasFonts::instance()), doc_(doc) {
  // The program alone moves the focus to the keypad: a click on the tape's
  // frame must leave it in the tape.
  setFocusPolicy(Qt::NoFocus);

  // Both controls must exist before layoutForZoom(), which sets their fonts and sizes.
  bar_ = new QtScrollBar(this);
  edit_ = new QtEditControl(kTapeLimit, this);
  layoutForZoom();
  QPalette pal = edit_->palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  edit_->setPalette(pal);

  Calculator& calc = doc_.calculator();
  tape_ = std::make_unique<Tape>(*edit_, *bar_);
  frontEnd_ = std::make_unique<QtFrontEnd>(*this, *tape_);
  // The calculator gets a bare pointer to the front end, which this widget owns; the destructor
  // takes it back.
  installFrontEnd(calc, frontEnd_.get());
  // The display is read as a C string on the next line, so its last place must hold the
  // terminator.
  calc.display.gLEDStr[kDisplayWidth] = '\0';
  tape_->start(std::string_view(calc.display.gLEDStr));
  doc_.attachTape(*tape_, *edit_);

  edit_->setLeaveHandler([this] { focusKeypad(); });
  edit_->setWheelHandler([this](int lines) {
    const ScrollRequest step = lines < 0 ? ScrollRequest::LineUp : ScrollRequest::LineDown;
    // The sign gives the direction and the size the number of steps: -3 scrolls up three lines.
    for (int k = 0; k < std::abs(lines); ++k) tape_->scroll(step, 0);
  });
  bar_->setRequestHandler([this](ScrollRequest request, int pos) {
    tape_->scroll(request, pos);
    // Plain setFocus(), not focusKeypad(): scrolling the tape must not end a number being typed.
    setFocus();
  });

  ensureFramebuffer();
  paintParts(kClient, true);
  setFocus();
}

CalcWidget::~CalcWidget() {
  // The document outlives the widget, while its history refers to the tape and its calculator to
  // the front end. Both ties are cut here, before the members are destroyed.
  doc_.detachTape();
  installFrontEnd(doc_.calculator(), nullptr);
}

QSize CalcWidget::clientSize() const { return QSize(kClientWidth, kClientHeight); }

void CalcWidget::drawPicture() { paintParts(kClient, true); }

void CalcWidget::layoutForZoom() {
  const QRect client = zoomedRect(kClient, zoom());
  setFixedSize(client.size());
  // The font first: the tape reckons how far it scrolls when it is
  // resized, and its lines have a new height.
  edit_->setFont(zoomedFont(fonts_.font(CanvasFont::LED), zoom()));
  bar_->setGeometry(zoomedRect({gTAPE.right - 15, gTAPE.top, gTAPE.right, gTAPE.bottom}, zoom()));
  edit_->setGeometry(zoomedRect(
      {gTAPE.left + 14, gTAPE.top + 4, gTAPE.left + 14 + gTAPE.right - 50, gTAPE.bottom - 2},
      zoom()));
}

void CalcWidget::setZoom(qreal zoom) {
  if (qFuzzyCompare(zoom, this->zoom())) return;
  // The factor is set first because the layout and the painting read it through zoom(). Observers
  // are told last, when everything has its new size.
  setZoomFactor(zoom);
  doc_.setZoom(zoom);
  layoutForZoom();
  ensureFramebuffer();
  paintParts(kClient, true);
  // The tape keeps its last line in view at the new line height.
  edit_->ensureCursorVisible();
  doc_.notifyChanged();
}

void CalcWidget::draw(const std::function<void(Canvas&)>& fn) {
  drawOnFramebuffer(fn);
  // Whatever was drawn may have changed what the observers mirror; they
  // look once the current event is done.
  doc_.notifySoon();
}

void CalcWidget::paintParts(const Rect& r, bool erase) {
  draw([&](Canvas& c) {
    if (erase) {
      c.setClip(r);
      c.fillRect(r, kYellow);
    }
    DRAWPARTS(c, doc_.calculator(), r, wKeyMapOn_);
    for (const auto& layer : layers_) layer(c);
  });
}

void CalcWidget::setKeyMapOn(bool on) {
  wKeyMapOn_ = on;
  paintParts(kKeypadArea, false);
  repaint(zoomedRect(kKeypadArea, zoom()));
}

bool CalcWidget::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Caught here because QWidget::event() would use Tab to move the focus along before
    // keyPressEvent() saw it.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
      focusTape();
      return true;
    }
  }
  return QWidget::event(e);
}

void CalcWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = clientPoint(e->position(), zoom());
  DOMOUSEDOWN(p.x(), p.y());
}

void CalcWidget::mouseMoveEvent(QMouseEvent* e) {
  if (!wTracking_) return;
  const QPoint p = clientPoint(e->position(), zoom());
  TRACKMOUSE(p.x(), p.y());
}

void CalcWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // A release without a tracked press is ignored; wTrackingNdx_ would still name the key of an
  // earlier click.
  if (wTracking_) {
    const QPoint p = clientPoint(e->position(), zoom());
    DOMOUSEUP(p.x(), p.y());
  }
  wTracking_ = false;
}

void CalcWidget::DOMOUSEDOWN(int x, int y) {
  // Comes before the search for a key, so a click on bare background also takes the focus out of
  // the tape.
  if (window()->focusWidget() == edit_ && !inside(gTAPE, x, y)) focusKeypad();
  const int16_t i = keyAtPoint(x, y);
  if (i < 0) return;
  draw([i](Canvas& c) { drawKeyPressed(c, keyRect(i)); });
  wInverted_ = true;
  wTracking_ = true;
  wTrackingNdx_ = i;
}

void CalcWidget::TRACKMOUSE(int x, int y) {
  const int16_t i = wTrackingNdx_;
  const bool on = inside(keyRect(i), x, y);
  // wInverted_ says whether the key is drawn pressed, so it is redrawn only when the mouse crosses
  // its edge, not at every move.
  if (on && !wInverted_) {
    draw([i](Canvas& c) { drawKeyPressed(c, keyRect(i)); });
    wInverted_ = true;
  } else if (!on && wInverted_) {
    draw([i](Canvas& c) { drawKeyReleased(c, keyRect(i)); });
    wInverted_ = false;
  }
}

void CalcWidget::DOMOUSEUP(int x, int y) {
  const int16_t i = wTrackingNdx_;
  if (wInverted_) {
    draw([i](Canvas& c) { drawKeyReleased(c, keyRect(i)); });
    wInverted_ = false;
  }
  wTracking_ = false;
  // The key runs only if the button is let go over it. Dragging off the key before letting go
  // cancels the press.
  if (inside(keyRect(i), x, y)) {
    doc_.history().pressKey(i);
    doc_.notifyChanged();
  }
}

void CalcWidget::DOKEYDOWN(char c) {
  const int16_t i = keyForChar(c);
  if (i < 0) return;
  // Both looks are drawn in one pass, which leaves the key drawn released before it runs.
  draw([i](Canvas& canvas) {
    drawKeyPressed(canvas, keyRect(i));
    drawKeyReleased(canvas, keyRect(i));
  });
  doc_.history().pressKey(i);
  doc_.notifyChanged();
}

void CalcWidget::pressKey(int16_t i) {
  const Rect k = keyRect(i);
  // The middle of the face lies inside the key, so press and release both hit it: edges at 10 and
  // 40 give x = 25.
  const int x = (k.left + k.right) / 2;
  const int y = (k.top + k.bottom) / 2;
  DOMOUSEDOWN(x, y);
  DOMOUSEUP(x, y);
}

void CalcWidget::focusTape() {
  edit_->setFocus();
  // Leaving the keypad closes the number being typed, as coming back to it does in focusKeypad().
  doc_.history().endNumberEntry();
}

void CalcWidget::focusKeypad() {
  setFocus();
  doc_.history().endNumberEntry();
}

}  // namespace zelk
