// SPDX-License-Identifier: MIT
// The calculator picture with its tape: the framebuffer the picture is
// drawn into, the mouse and keyboard handlers of the keypad, the tape's
// text control and scroll bar, and the focus between keypad and tape.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "engine/calculator.h"
#include "ui/canvas.h"
#include "ui/edit_control.h"
#include "ui/qt/platform/framebuffer_widget.h"

namespace zelk {

class CanvasFonts;
class KeyHistory;
class QtEditControl;
class QtFrontEnd;
class QtScrollBar;
class Tape;

class CalcWidget final : public FramebufferWidget {
 public:
  explicit CalcWidget(QWidget* parent = nullptr);
  ~CalcWidget() override;

  Calculator& calculator() { return calc_; }
  Tape& tape() { return *tape_; }
  QtEditControl& edit() { return *edit_; }
  QtScrollBar& scrollBar() { return *bar_; }
  // Every key press and every change the window makes to the calculator
  // or the tape goes through it, so it can be undone.
  KeyHistory& history() { return *history_; }

  bool keyMapOn() const { return wKeyMapOn_; }
  // Repaints the keypad at once, with key characters or captions.
  void setKeyMapOn(bool on);
  // Cut, Paste and Clear are steps that Undo takes back.
  void tapeCommand(EditCommand cmd);
  // Takes back the newest step, or does again the one taken back, and
  // shows the result; false when there is none.
  bool undo();
  bool redo();

  // The platform's paint: lays the background over `r` when asked, then
  // DRAWPARTS clipped to `r`.
  void paintParts(const Rect& r, bool erase);
  // Draws through the window's drawing context: into the framebuffer,
  // then shown.
  void draw(const std::function<void(Canvas&)>& fn);

  // Presses key i by the path of a mouse click on its face.
  void pressKey(int16_t i);
  // The picture drawn `zoom` times as large (1 is its own size): sharp,
  // with the tape, the mouse and the key looks following.
  void setZoom(qreal zoom);
  // Drawn on top of DRAWPARTS at every paint.
  void addPaintLayer(std::function<void(Canvas&)> layer) { layers_.push_back(std::move(layer)); }

  // The one way to follow the calculator: `observer` is told after a key
  // has run, after a change from outside (notifyChanged), after a new zoom,
  // and soon after anything was drawn, so that whatever mirrors the
  // calculator's state can look again. It is told for as long as `owner`
  // lives.
  void addChangeObserver(const QObject* owner, std::function<void()> observer);
  // Called by whoever changes the calculator from outside (a pasted number).
  void notifyChanged();

 protected:
  QSize clientSize() const override;
  void drawPicture() override;
  bool event(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void DOMOUSEDOWN(int x, int y);
  void TRACKMOUSE(int x, int y);
  void DOMOUSEUP(int x, int y);
  void DOKEYDOWN(char c);
  // The character a key press types on the keypad: a decimal comma is the
  // point where the user's numbers are written with one, and the numeric
  // keypad's decimal key is the point everywhere. 0 when none.
  static char keypadChar(const QKeyEvent& e, QChar ch);
  // The display, the indicators and the tape shown afresh after an undo.
  void showAll();
  // Tab on the keypad, Tab or Escape in the tape, a click away from it.
  void focusTape();
  void focusKeypad();
  // Sizes the picture, the tape and its scroll bar for the zoom.
  void layoutForZoom();

  const CanvasFonts& fonts_;
  Calculator calc_;
  QtEditControl* edit_;
  QtScrollBar* bar_;
  std::unique_ptr<Tape> tape_;
  std::unique_ptr<QtFrontEnd> frontEnd_;
  std::unique_ptr<KeyHistory> history_;
  Canvas* active_ = nullptr;

  bool wKeyMapOn_ = false;
  bool wTracking_ = false;
  int16_t wTrackingNdx_ = 0;
  bool wInverted_ = false;

  std::vector<std::function<void(Canvas&)>> layers_;
  struct Observer {
    QPointer<const QObject> owner;
    std::function<void()> tell;
  };
  std::vector<Observer> observers_;
  bool notifyQueued_ = false;
};

}  // namespace zelk
