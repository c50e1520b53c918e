// SPDX-License-Identifier: MIT
// The keypad widget: the calculator picture drawn into its framebuffer,
// the mouse and keyboard handlers of the keypad, the tape's text control
// and scroll bar, and the focus between keypad and tape. The calculation
// it shows and takes keys for is the document's.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/platform/canvas.h"
#include "ui/platform/edit_control.h"
#include "ui/qt/platform/framebuffer_widget.h"

namespace zelk {

class CalculatorDocument;
class CanvasFonts;
class QtEditControl;
class QtFrontEnd;
class QtScrollBar;
class Tape;

class CalcWidget final : public FramebufferWidget {
 public:
  // Shows `doc` and presses its keys; `doc` outlives the widget.
  CalcWidget(CalculatorDocument& doc, QWidget* parent = nullptr);
  ~CalcWidget() override;

  CalculatorDocument& document() { return doc_; }
  Tape& tape() { return *tape_; }
  QtEditControl& edit() { return *edit_; }
  QtScrollBar& scrollBar() { return *bar_; }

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
  CalculatorDocument& doc_;
  QtEditControl* edit_;
  QtScrollBar* bar_;
  std::unique_ptr<Tape> tape_;
  std::unique_ptr<QtFrontEnd> frontEnd_;

  bool wKeyMapOn_ = false;
  bool wTracking_ = false;
  int16_t wTrackingNdx_ = 0;
  bool wInverted_ = false;

  std::vector<std::function<void(Canvas&)>> layers_;
};

}  // namespace zelk
