// SPDX-License-Identifier: MIT
// The display's tooltip, answered for the picture widget.
#include "ui/qt/calculator/error_tooltip.h"

#include <QHelpEvent>
#include <QToolTip>

#include "ui/calculator/painter.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/calculator/zoom.h"
#include "ui/text/spoken_text.h"

namespace zelk {

namespace {

class ErrorToolTip final : public QObject {
 public:
  // The widget is the filter's parent and deletes it, so the reference lasts as long as the filter
  // needs it.
  explicit ErrorToolTip(CalcWidget& widget) : QObject(&widget), widget_(widget) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != &widget_ || e->type() != QEvent::ToolTip) return false;
    auto* help = static_cast<QHelpEvent*>(e);
    const std::string why = errorExplanation(widget_.document().calculator());
    // The event's position is in the widget's zoomed pixels, so the display's rectangle is zoomed
    // before the two are compared. Without an error, or away from the display, a tip still showing
    // is hidden.
    if (why.empty() || !zoomedRect(gLED, widget_.zoom()).contains(help->pos())) {
      QToolTip::hideText();
      e->ignore();
    } else {
      QToolTip::showText(help->globalPos(), QString::fromStdString(why), &widget_,
                         zoomedRect(gLED, widget_.zoom()));
    }
    // The event ends here in both cases, so the widget's own tooltip handling does not run.
    return true;
  }

 private:
  CalcWidget& widget_;
};

}  // namespace

void installErrorToolTip(CalcWidget& widget) {
  widget.installEventFilter(new ErrorToolTip(widget));
}

}  // namespace zelk
