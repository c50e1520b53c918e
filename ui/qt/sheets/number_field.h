// SPDX-License-Identifier: MIT
// One number typed in a worksheet, as the locale writes it or plainly,
// with a note under it saying why the text or the number is refused.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace zelk {

class NumberField final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(NumberField)

 public:
  // `name` is what a screen reader says for the field ("Rate in percent");
  // the edit is `objectName + "Edit"`, the note `objectName + "Note"`.
  NumberField(const QString& name, const QString& objectName, QWidget* parent);

  QLineEdit& edit() { return *edit_; }
  QLabel& note() { return *note_; }
  bool isEmpty() const;
  // The number typed; nothing when the field is empty or is not a number,
  // `why` then saying so for a text that is not one.
  std::optional<double> number(QString& why) const;
  // The number in full, as the locale writes it.
  void setNumber(double value);
  // Says why beside the field; "" when all is well.
  void say(const QString& why);
  // Told after every change of the text.
  void onChanged(std::function<void()> changed) { changed_ = std::move(changed); }

 private:
  QLineEdit* edit_;
  QLabel* note_;
  std::function<void()> changed_;
};

}  // namespace zelk
