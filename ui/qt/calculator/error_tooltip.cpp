// SPDX-License-Identifier: MIT
// The display's tooltip, answered for the picture widget.
#include "ui/qt/calculator/error_tooltip.h"

#include <QHelpEvent>
#include <QToolTip>

#include "ui/painter.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/zoom.h"
#include "ui/spoken_text.h"

namespace zelk {

namespace {

class ErrorToolTip final : public QObject {
 public:
  explicit ErrorToolTip(CalcWidget& calc) : QObject(&calc), calc_(calc) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != &calc_ || e->type() != QEvent::ToolTip) return false;
    auto* help = static_cast<QHelpEvent*>(e);
    const std::string why = errorExplanation(calc_.calculator());
    if (why.empty() || !zoomedRect(gLED, calc_.zoom()).contains(help->pos())) {
      QToolTip::hideText();
      e->ignore();
    } else {
      QToolTip::showText(help->globalPos(), QString::fromStdString(why), &calc_,
                         zoomedRect(gLED, calc_.zoom()));
    }
    return true;
  }

 private:
  CalcWidget& calc_;
};

}  // namespace

void installErrorToolTip(CalcWidget& calc) { calc.installEventFilter(new ErrorToolTip(calc)); }

}  // namespace zelk
