// SPDX-License-Identifier: MIT
// The View menu: zoom in steps from 100 to 300 %, with Ctrl and the mouse
// wheel too, and the indicators above the display. Both are remembered.
// Later items (diagrams, schedules) go below a separator at its end.
#pragma once

#include <QCoreApplication>
#include <QObject>

#include "ui/calculator/indicators.h"

class QAction;
class QMainWindow;
class QMenu;

namespace zelk {

class CalcWidget;

class ViewMenu final : public QObject {
  Q_DECLARE_TR_FUNCTIONS(ViewMenu)

 public:
  // Adds the menu to nothing: the window places menu() on its menu bar.
  ViewMenu(QMainWindow& window, CalcWidget& widget);

  QMenu* menu() const { return menu_; }
  QAction* zoomInAction() const { return zoomIn_; }
  QAction* zoomOutAction() const { return zoomOut_; }
  QAction* actualSizeAction() const { return actualSize_; }
  QAction* indicatorsAction() const { return indicators_; }

  int zoomPercent() const { return percent_; }
  // Applies a zoom step and remembers it; a step that does not fit the
  // screen is refused (false).
  bool setZoomPercent(int percent);
  // Whether the window at `percent` fits the screen it stands on.
  bool fits(int percent) const;
  void zoomIn();
  void zoomOut();
  void setIndicatorsOn(bool on);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void updateActions();
  void redrawIndicators();

  QMainWindow& window_;
  CalcWidget& widget_;
  QMenu* menu_;
  QAction* zoomIn_;
  QAction* zoomOut_;
  QAction* actualSize_;
  QAction* indicators_;
  int percent_ = 100;
  int wheelDelta_ = 0;
  bool indicatorsOn_ = false;
  Indicators shown_;
};

}  // namespace zelk
