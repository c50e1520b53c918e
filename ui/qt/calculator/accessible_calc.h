// SPDX-License-Identifier: MIT
// The calculator picture for screen readers: the picture widget is a panel
// named "Keypad" whose children are the display (accessible text named
// "Display"), the 39 drawn keys as push buttons, then the tape and its
// scroll bar with the accessibility their widgets have.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "engine/keypad_table.h"

namespace zelk {

class CalcWidget;

// Installs the factory (once per process; after the application object,
// so it is asked before the one Qt Widgets installs), names the tape and
// announces every change of the display and focus.
void setUpAccessibility(CalcWidget& widget);

// Where the display's announcements go: QAccessible::updateAccessibility,
// which passes them on only while an assistive technology listens; tests
// put a recorder here.
using Announce = void (*)(QAccessibleEvent* event);
void setAnnounce(Announce announce);

class CalcAccessible final : public QAccessibleWidget {
 public:
  explicit CalcAccessible(CalcWidget* widget);
  ~CalcAccessible() override;

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  QAccessibleInterface* display() const { return QAccessible::accessibleInterface(displayId_); }
  QAccessibleInterface* key(int i) const { return QAccessible::accessibleInterface(keyIds_[i]); }

 private:
  // The display and the keys come before the child widgets.
  static constexpr int kDrawnChildren = 1 + kKeyCount;

  QAccessible::Id displayId_;
  std::array<QAccessible::Id, kKeyCount> keyIds_{};
};

}  // namespace zelk
