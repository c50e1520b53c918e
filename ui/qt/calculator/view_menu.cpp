// SPDX-License-Identifier: MIT
// Zoom steps, Ctrl with the wheel, the indicator strip and their settings.
#include "ui/qt/calculator/view_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QWheelEvent>

#include "ui/calculator/painter.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/calculator/zoom.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/platform/menu_items.h"
#include "ui/qt/platform/scroll_bar_qt.h"
#include "ui/qt/platform/window_placement.h"

namespace zelk {

namespace {

// Runs the View menu: picks zoom steps that fit the screen, and keeps the indicators in step with
// the calculator. The menu items and Ctrl with the wheel end in setZoomPercent, which checks,
// applies and stores a step. The indicators have two routes to the picture: a paint layer draws
// them in a full repaint, and a change observer redraws them when they differ from shown_, the
// state last drawn. The constructor makes the actions first, because restoring the settings and
// updateActions both use them.
const QString kZoomKey = QStringLiteral("view/zoom");
const QString kIndicatorsKey = QStringLiteral("view/indicators");

// QSettings cannot be copied; the object is built directly in the caller. Each call opens the same
// per-user store, so readers and writers need not share an object.
QSettings settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zelk"),
                   QStringLiteral("zelk"));
}

// One notch of an ordinary mouse wheel.
constexpr int kWheelNotch = 120;

}  // namespace

ViewMenu::ViewMenu(QMainWindow& window, CalcWidget& widget)
    : QObject(&window), window_(window), widget_(widget) {
  menu_ = new QMenu(tr("&View"), &window);
  zoomIn_ =
      addMenuItem(*menu_, window,
                  {QStringLiteral("zoomInAction"),
                   tr("Zoom &In"),
                   {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                   [this] { zoomIn(); }});
  zoomOut_ = addMenuItem(*menu_, window,
                         {QStringLiteral("zoomOutAction"),
                          tr("Zoom &Out"),
                          {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                          [this] { zoomOut(); }});
  actualSize_ = addMenuItem(*menu_, window,
                            {QStringLiteral("actualSizeAction"),
                             tr("&Actual Size"),
                             {QKeySequence(Qt::CTRL | Qt::Key_0)},
                             [this] { setZoomPercent(100); }});
  addMenuItem(*menu_, window, kMenuSeparator);
  indicators_ = addMenuItem(*menu_, window,
                            {QStringLiteral("indicatorsAction"), tr("Show &Indicators"),
                             [this](bool on) { setIndicatorsOn(on); }});
  // The screen may have changed since the last look.
  connect(menu_, &QMenu::aboutToShow, this, [this] { updateActions(); });

  widget_.addPaintLayer([this](Canvas& c) {
    if (!indicatorsOn_) return;
    shown_ = indicatorsOf(widget_.document().calculator());
    drawIndicators(c, shown_);
  });
  widget_.document().addChangeObserver(this, [this] {
    if (indicatorsOn_ && indicatorsOf(widget_.document().calculator()) != shown_)
      redrawIndicators();
  });
  // The tape and its scroll bar receive wheel events of their own, so watching the calculator
  // widget alone would miss Ctrl with the wheel over them.
  for (QObject* o :
       {static_cast<QObject*>(&widget_), static_cast<QObject*>(widget_.edit().viewport()),
        static_cast<QObject*>(&widget_.scrollBar())}) {
    o->installEventFilter(this);
  }

  const QSettings s = settings();
  indicators_->setChecked(s.value(kIndicatorsKey, false).toBool());
  // A remembered step too large for this screen gives way to the largest
  // that fits.
  const int remembered = s.value(kZoomKey, 100).toInt();
  // The steps rise, so the last one to pass wins: with 250 remembered and nothing above 200
  // fitting, this gives 200. If none passes, 100 stands even when it does not fit.
  int start = 100;
  for (int p : zoomSteps()) {
    if (p <= remembered && fits(p)) start = p;
  }
  // Set directly and not through setZoomPercent, so a step lowered for this screen does not
  // overwrite the remembered one.
  percent_ = start;
  widget_.setZoom(percent_ / 100.0);
  updateActions();
}

bool ViewMenu::fits(int percent) const {
  const QScreen* screen = window_.screen();
  if (screen == nullptr) return percent == 100;
  // What the window adds around the picture (menu bar, frame) stays the
  // same at every step.
  const QSize frame = window_.isVisible()
                          ? window_.frameGeometry().size() - window_.geometry().size()
                          : QSize(0, 0);
  // Worked example: a hint of 400x530 around a 400x500 picture leaves 0x30, and a 16x39 frame
  // makes it 16x69. That is added to the zoomed picture before comparing with the screen.
  const QSize around = window_.sizeHint() - widget_.size() + frame;
  const QSize picture = zoomedRect({0, 0, kClientWidth, kClientHeight}, percent / 100.0).size();
  const QSize needed = picture + around;
  const QSize room = screen->availableGeometry().size();
  return needed.width() <= room.width() && needed.height() <= room.height();
}

bool ViewMenu::setZoomPercent(int percent) {
  // Both checks come before any change, so a refused step leaves zoom, window and stored setting
  // as they were.
  if (!zoomSteps().contains(percent) || !fits(percent)) return false;
  percent_ = percent;
  widget_.setZoom(percent / 100.0);
  // The window shrinks or grows to the new picture first; keepOnScreen needs that final size to
  // place it.
  window_.adjustSize();
  keepOnScreen(window_);
  settings().setValue(kZoomKey, percent);
  updateActions();
  return true;
}

void ViewMenu::zoomIn() {
  // percent_ only ever holds a value from zoomSteps(), so the index is always found.
  const qsizetype i = zoomSteps().indexOf(percent_);
  if (i + 1 < zoomSteps().size()) setZoomPercent(zoomSteps()[i + 1]);
}

void ViewMenu::zoomOut() {
  const qsizetype i = zoomSteps().indexOf(percent_);
  if (i > 0) setZoomPercent(zoomSteps()[i - 1]);
}

void ViewMenu::updateActions() {
  const QList<int>& steps = zoomSteps();
  const qsizetype i = steps.indexOf(percent_);
  zoomIn_->setEnabled(i + 1 < steps.size() && fits(steps[i + 1]));
  zoomOut_->setEnabled(i > 0);
  actualSize_->setEnabled(percent_ != 100);
}

void ViewMenu::setIndicatorsOn(bool on) {
  // The check mark leads. Called with true while unchecked, this ticks the item, and the toggled
  // signal calls it again; now the states agree, and that second call sets the flag, saves and
  // redraws.
  if (indicators_->isChecked() != on) {
    indicators_->setChecked(on);  // comes back here through toggled
    return;
  }
  indicatorsOn_ = on;
  settings().setValue(kIndicatorsKey, on);
  redrawIndicators();
}

void ViewMenu::redrawIndicators() {
  shown_ = indicatorsOn_ ? indicatorsOf(widget_.document().calculator()) : Indicators{};
  // The lambda gets its own copy, so it does not depend on shown_ or on this object. When the
  // indicators are off, a default Indicators is drawn over the old ones.
  const Indicators lit = shown_;
  widget_.draw([lit](Canvas& c) { drawIndicators(c, lit); });
}

bool ViewMenu::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(e);
    if (wheel->modifiers() & Qt::ControlModifier) {
      // Touchpads send small steps: zoom once a whole notch has gathered.
      wheelDelta_ += wheel->angleDelta().y();
      // Three deltas of 50 make 150: one step in, with 30 kept for the next event. A single delta
      // of -240 zooms out twice.
      while (wheelDelta_ >= kWheelNotch) {
        wheelDelta_ -= kWheelNotch;
        zoomIn();
      }
      while (wheelDelta_ <= -kWheelNotch) {
        wheelDelta_ += kWheelNotch;
        zoomOut();
      }
      // Swallowed even when no whole notch has gathered; otherwise the tape would scroll while the
      // user zooms.
      return true;
    }
  }
  return QObject::eventFilter(watched, e);
}

}  // namespace zelk
