// SPDX-License-Identifier: MIT
// One date typed as YYYY-MM-DD or picked from a calendar, with a note
// beside it: the day of the week, or what is wrong with the text.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <optional>

#include "finance/day_count.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace zelk {

// Gives a word-wrapped note under a field the width for a reason in two
// lines and the height its text needs; call it again when the text changes.
void keepNoteWhole(QLabel& note);

class DateField final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(DateField)

 public:
  // `name` is what a screen reader says for the field, e.g. "From date".
  DateField(const QString& name, const QString& objectName, QWidget* parent);

  QLineEdit& edit() { return *edit_; }
  QLabel& note() { return *note_; }
  // The date typed, or nothing (the note then says why).
  std::optional<Date> date() const { return date_; }
  void setDate(const Date& d);
  // Told after every change of the text.
  void onChanged(std::function<void()> changed) { changed_ = std::move(changed); }
  // Opens the calendar under the field.
  void pickFromCalendar();
  // Says why a date that reads well is refused (settlement after
  // maturity); "" shows the day of the week again.
  void say(const QString& why);
  // Without the note under the field, for a table's cell: the note is then
  // only the field's tooltip and what a screen reader says of it.
  void hideNote();

 private:
  void read();
  void showNote(const QString& why);

  QLineEdit* edit_;
  QToolButton* pick_;
  QLabel* note_;
  std::optional<Date> date_;
  std::function<void()> changed_;
  bool noteHidden_ = false;
};

}  // namespace zelk
