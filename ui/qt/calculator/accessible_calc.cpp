// SPDX-License-Identifier: MIT
// Accessible keypad, keys and display, the factory that hands them out and
// the announcements of display changes.
#include "ui/qt/calculator/accessible_calc.h"

#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QWindow>
#include <memory>

#include "engine/calculator.h"
#include "engine/display.h"
#include "ui/calculator/painter.h"
#include "ui/qt/calculator/calc_widget.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/calculator/error_tooltip.h"
#include "ui/qt/calculator/zoom.h"
#include "ui/qt/platform/edit_control_qt.h"
#include "ui/qt/platform/scroll_bar_qt.h"
#include "ui/text/engine_words.h"
#include "ui/text/spoken_text.h"

namespace zelk {

namespace {

// A drawn part of the picture: no object of its own, placed on the screen
// through the picture widget and its zoom.
class DrawnPart : public QAccessibleInterface {
 public:
  explicit DrawnPart(CalcWidget* widget) : widget_(widget) {}

  // The pointer goes null by itself when the picture widget is destroyed. A screen reader may
  // still hold this part then, so each method that needs the widget tests it first and gives a
  // null or empty answer.
  bool isValid() const override { return !widget_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // The picture's own interface, whose child() hands out these parts, so the tree can be walked in
  // both directions.
  QAccessibleInterface* parent() const override {
    return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  // Takes a rectangle in the picture's unzoomed coordinates. It is scaled first and only then
  // moved to the screen, because mapToGlobal works in the widget's real pixels. Without a widget
  // the result is an empty rectangle, which contains no point.
  QRect onScreen(const Rect& r) const {
    if (!widget_) return {};
    const QRect z = zoomedRect(r, widget_->zoom());
    return QRect(widget_->mapToGlobal(z.topLeft()), z.size());
  }
  QAccessible::State visibleState() const {
    QAccessible::State s;
    if (!widget_ || !widget_->isVisible()) s.invisible = true;
    return s;
  }

  QPointer<CalcWidget> widget_;
};

class KeyAccessible final : public DrawnPart, public QAccessibleActionInterface {
 public:
  // `key` indexes gPartsTable and must lie in 0 to kKeyCount - 1.
  KeyAccessible(CalcWidget* widget, int key) : DrawnPart(widget), key_(key) {}

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return QString::fromStdString(keyWords(gPartsTable[key_].keyNames.plain));
      case QAccessible::Description: return QString::fromStdString(keyDescription(key_));
      default: return {};
    }
  }
  QRect rect() const override { return onScreen(keyRect(key_)); }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override { return visibleState(); }
  // The cast must come before the conversion to void*: the action interface is a second base class
  // with its own address inside the object, and the caller turns the pointer straight back into
  // that type.
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    // Goes by the path of a mouse click, so the press lands in the undo history and the observers
    // hear of it.
    if (name == pressAction() && widget_) widget_->pressKey(static_cast<int16_t>(key_));
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name != pressAction()) return {};
    const char c = gPartsTable[key_].KeyCharCode[0];
    // A carriage return cannot be shown as a character, so it is given by name; any other
    // character stands for itself.
    return {c == '\r' ? QStringLiteral("Return") : QString(QLatin1Char(c))};
  }

 private:
  int key_;
};

// What the display shows, without the blanks that right-align it.
QString shownText(CalcWidget& widget) {
  // The value, the text ranges, the character count and the announcer all read the display through
  // here, so offsets and lengths refer to the same trimmed string.
  return QString::fromLatin1(displayText(widget.document().calculator())).trimmed();
}

class DisplayAccessible final : public DrawnPart, public QAccessibleTextInterface {
 public:
  using DrawnPart::DrawnPart;

  QString text(QAccessible::Text t) const override {
    if (!widget_) return {};
    switch (t) {
      case QAccessible::Name: return QCoreApplication::translate("Keypad", "Display");
      case QAccessible::Value: return shownText(*widget_);
      case QAccessible::Description:
        return QString::fromStdString(errorExplanation(widget_->document().calculator()));
      default: return {};
    }
  }
  QRect rect() const override { return onScreen(gLED); }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s = visibleState();
    s.readOnly = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
  }

  // Read-only text without a caret or a selection.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    const QString all = widget_ ? shownText(*widget_) : QString();
    // `end` is settled first because it is the upper bound for `start`. With "12.5" shown, text(1,
    // -1) makes end 4 and returns "2.5"; text(6, 9) brings both to 4 and returns an empty string.
    if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
    start = qBound(0, start, end);
    return all.mid(start, end - start);
  }
  int characterCount() const override {
    return widget_ ? static_cast<int>(shownText(*widget_).size()) : 0;
  }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    // No formatting is reported, and the run handed back is empty: it starts and ends at the
    // offset asked about.
    return {};
  }
};

Announce gAnnounce = QAccessible::updateAccessibility;

// The object's real type decides, not the class name passed in. A null answer lets Qt ask the
// other factories, so the tape and the scroll bar keep their usual interfaces.
QAccessibleInterface* zelkAccessibleFactory(const QString&, QObject* object) {
  if (auto* widget = dynamic_cast<CalcWidget*>(object)) return new CalcAccessible(widget);
  return nullptr;
}

// Announces what changed since the last look, the way Qt announces a
// changed value and changed text.
class DisplayAnnouncer {
 public:
  explicit DisplayAnnouncer(CalcWidget& widget) : widget_(widget) {}

  void look() {
    const QString shown = shownText(widget_);
    const QString why = QString::fromStdString(errorExplanation(widget_.document().calculator()));
    // Observers are called after every drawing, mostly with the same text showing; this test keeps
    // such calls silent.
    if (shown == shown_ && why == why_) return;
    const QString before = shown_;
    const bool whyChanged = why != why_;
    // Both texts are stored before anything is announced, so a look started from within an
    // announcement compares with the new state and stops. The old text is kept in `before` because
    // the text event has to carry it.
    shown_ = shown;
    why_ = why;
    // The cast holds only if the factory was installed before Qt first made an interface for this
    // widget, which is why setUpAccessibility installs it before the first look.
    auto* keypad = static_cast<CalcAccessible*>(QAccessible::queryAccessibleInterface(&widget_));
    QAccessibleInterface* display = keypad->display();
    if (whyChanged) {
      QAccessibleEvent described(display, QAccessible::DescriptionChanged);
      gAnnounce(&described);
    }
    // When "12" becomes "5", the first event says that "12" at position 0 was replaced by "5", and
    // the second gives "5" as the new value.
    if (before != shown) {
      QAccessibleTextUpdateEvent text(display, 0, before, shown);
      gAnnounce(&text);
      QAccessibleValueChangeEvent value(display, shown);
      gAnnounce(&value);
    }
  }

 private:
  CalcWidget& widget_;
  QString shown_;
  QString why_;
};

}  // namespace

CalcAccessible::CalcAccessible(CalcWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Grouping) {
  // Registering hands the part to Qt's cache, which owns it from then on; only the id is kept
  // here. Key i must go into keyIds_[i], since child() and indexOfChild() count on that order.
  displayId_ = QAccessible::registerAccessibleInterface(new DisplayAccessible(widget));
  for (int i = 0; i < kKeyCount; ++i) {
    keyIds_[i] = QAccessible::registerAccessibleInterface(new KeyAccessible(widget, i));
  }
}

CalcAccessible::~CalcAccessible() {
  // The cache does not know that the parts belong to this panel, so they are taken out and deleted
  // here, or they would outlive it.
  QAccessible::deleteAccessibleInterface(displayId_);
  for (QAccessible::Id id : keyIds_) QAccessible::deleteAccessibleInterface(id);
}

QString CalcAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) return QCoreApplication::translate("Keypad", "Keypad");
  if (t == QAccessible::Description)
    return QCoreApplication::translate("Keypad", "Type a key's character or press its button");
  return QAccessibleWidget::text(t);
}

QAccessible::State CalcAccessible::state() const {
  // The program alone moves the focus here, but it does come here.
  QAccessible::State s = QAccessibleWidget::state();
  // The widget's focus policy is Qt::NoFocus, from which the base class concludes that it cannot
  // take the focus.
  s.focusable = true;
  return s;
}

int CalcAccessible::childCount() const { return kDrawnChildren + QAccessibleWidget::childCount(); }

// Index 0 is the display and 1 to 39 are keys 0 to 38. From 40 on, the index less 40 is the base
// class's own: child(40) is its child 0.
QAccessibleInterface* CalcAccessible::child(int index) const {
  if (index == 0) return display();
  if (index > 0 && index < kDrawnChildren) return key(index - 1);
  return QAccessibleWidget::child(index - kDrawnChildren);
}

int CalcAccessible::indexOfChild(const QAccessibleInterface* c) const {
  if (c == nullptr) return -1;
  if (c == display()) return 0;
  for (int i = 0; i < kKeyCount; ++i) {
    if (c == key(i)) return 1 + i;
  }
  const int i = QAccessibleWidget::indexOfChild(c);
  // The inverse of child(). A miss has to stay -1: shifted by 40 it would become 39, the index of
  // the last key.
  return i < 0 ? -1 : i + kDrawnChildren;
}

QAccessibleInterface* CalcAccessible::childAt(int x, int y) const {
  // Takes screen coordinates, as rect() does. The first match in child order wins, so a drawn part
  // goes before a child widget that covers the same point.
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* c = child(i);
    if (c != nullptr && c->rect().contains(x, y)) return c;
  }
  return nullptr;
}

void setAnnounce(Announce announce) {
  gAnnounce = announce != nullptr ? announce : QAccessible::updateAccessibility;
}

void setUpAccessibility(CalcWidget& widget) {
  static bool installed = false;
  if (!installed) {
    QAccessible::installFactory(zelkAccessibleFactory);
    installed = true;
  }
  widget.edit().setAccessibleName(QCoreApplication::translate("Keypad", "Tape"));
  widget.scrollBar().setAccessibleName(QCoreApplication::translate("Keypad", "Tape scroll bar"));
  // The observer list is copied at every notification, and the closure with it. The shared pointer
  // lets all copies use one announcer and thus one memory of the last texts.
  auto announcer = std::make_shared<DisplayAnnouncer>(widget);
  announcer->look();
  // With the widget as owner, the observer is dropped once the widget is gone, so the announcer's
  // reference to it is not used afterwards.
  widget.document().addChangeObserver(&widget, [announcer] { announcer->look(); });
  installErrorToolTip(widget);
}

}  // namespace zelk
