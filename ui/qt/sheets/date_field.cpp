// SPDX-License-Identifier: MIT
// The date field: reading the text, the note and the calendar popup.
#include "ui/qt/sheets/date_field.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>

#include "ui/qt/money/finance_reasons.h"

namespace zelk {

namespace {

QDate toQDate(const Date& d) { return QDate(d.year, d.month, d.day); }

}  // namespace

DateField::DateField(const QString& name, const QString& objectName, QWidget* parent)
    : QWidget(parent) {
  setObjectName(objectName);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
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
  note_->setMinimumWidth(200);
  note_->setWordWrap(true);
  layout->addWidget(edit_);
  layout->addWidget(pick_);
  layout->addWidget(note_, 1);
  connect(edit_, &QLineEdit::textChanged, this, [this] { read(); });
  connect(pick_, &QToolButton::clicked, this, [this] { pickFromCalendar(); });
  read();
}

void DateField::setDate(const Date& d) { edit_->setText(QString::fromStdString(formatIsoDate(d))); }

void DateField::read() {
  std::string why;
  const QString text = edit_->text();
  date_ = text.isEmpty() ? std::nullopt : parseIsoDate(text.toStdString(), why);
  if (text.isEmpty()) {
    note_->setText(tr("Type a date as YYYY-MM-DD."));
  } else if (date_) {
    note_->setText(calendarName(weekdayName(weekday(*date_))));
  } else {
    note_->setText(financeReason(why));
  }
  edit_->setAccessibleDescription(note_->text());
  if (changed_) changed_();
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
