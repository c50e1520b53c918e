// SPDX-License-Identifier: MIT
// The date field: reading the text, the note and the calendar popup.
#include "ui/qt/sheets/date_field.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "ui/qt/money/finance_reasons.h"

namespace zelk {

namespace {

QDate toQDate(const Date& d) { return QDate(d.year, d.month, d.day); }

}  // namespace

void keepNoteWhole(QLabel& note) {
  // Wide enough for a reason in two lines, and as tall as its text needs
  // at the width it has (never less than two lines, so that the window
  // does not jump as notes come and go).
  const QFontMetrics metrics = note.fontMetrics();
  note.setMinimumWidth(metrics.averageCharWidth() * 42);
  const int width = std::max(note.width(), note.minimumWidth());
  note.setMinimumHeight(std::max(2 * metrics.lineSpacing(), note.heightForWidth(width)));
}

namespace {}  // namespace

DateField::DateField(const QString& name, const QString& objectName, QWidget* parent)
    : QWidget(parent) {
  setObjectName(objectName);
  // The field and its button, then the note under them: a reason why a
  // date is refused takes two lines, and gets them.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* row = new QHBoxLayout;
  edit_ = new QLineEdit(this);
  edit_->setObjectName(objectName + QStringLiteral("Edit"));
  edit_->setAccessibleName(name);
  edit_->setPlaceholderText(tr("YYYY-MM-DD"));
  edit_->setMaxLength(10);
  edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 16);
  pick_ = new QToolButton(this);
  pick_->setObjectName(objectName + QStringLiteral("Pick"));
  pick_->setText(QStringLiteral("..."));
  pick_->setAccessibleName(tr("%1 from a calendar").arg(name));
  pick_->setToolTip(tr("Pick the date from a calendar"));
  note_ = new QLabel(this);
  note_->setObjectName(objectName + QStringLiteral("Note"));
  note_->setWordWrap(true);
  note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  keepNoteWhole(*note_);
  row->addWidget(edit_);
  row->addWidget(pick_);
  row->addStretch(1);
  layout->addLayout(row);
  layout->addWidget(note_);
  connect(edit_, &QLineEdit::textChanged, this, [this] { read(); });
  connect(pick_, &QToolButton::clicked, this, [this] { pickFromCalendar(); });
  read();
}

void DateField::hideNote() {
  noteHidden_ = true;
  note_->hide();
  layout()->setSpacing(0);
  edit_->setToolTip(note_->text());
  setFocusProxy(edit_);
}

void DateField::setDate(const Date& d) { edit_->setText(QString::fromStdString(formatIsoDate(d))); }

void DateField::read() {
  std::string why;
  const QString text = edit_->text();
  date_ = text.isEmpty() ? std::nullopt : parseIsoDate(text.toStdString(), why);
  showNote(financeReason(why));
  if (changed_) changed_();
}

void DateField::say(const QString& why) { showNote(why); }

void DateField::showNote(const QString& why) {
  if (!why.isEmpty()) {
    note_->setText(why);
  } else if (edit_->text().isEmpty()) {
    note_->setText(tr("Type a date as YYYY-MM-DD."));
  } else if (date_) {
    note_->setText(calendarName(weekdayName(weekday(*date_))));
  }
  keepNoteWhole(*note_);
  edit_->setAccessibleDescription(note_->text());
  if (noteHidden_) edit_->setToolTip(note_->text());
}

void DateField::pickFromCalendar() {
  auto* popup = new QWidget(this, Qt::Popup);
  popup->setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(popup);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* calendar = new QCalendarWidget(popup);
  calendar->setObjectName(QStringLiteral("datePicker"));
  calendar->setAccessibleName(edit_->accessibleName());
  calendar->setMinimumDate(toQDate(kFirstDate));
  calendar->setMaximumDate(toQDate(kLastDate));
  if (date_) calendar->setSelectedDate(toQDate(*date_));
  layout->addWidget(calendar);
  connect(calendar, &QCalendarWidget::activated, popup, [this, popup](const QDate& d) {
    setDate({d.year(), d.month(), d.day()});
    popup->close();
  });
  connect(calendar, &QCalendarWidget::clicked, popup, [this, popup](const QDate& d) {
    setDate({d.year(), d.month(), d.day()});
    popup->close();
  });
  popup->move(edit_->mapToGlobal(QPoint(0, edit_->height())));
  popup->show();
  calendar->setFocus();
}

}  // namespace zelk
