// SPDX-License-Identifier: MIT
// The dates window's two worksheets.
#include "ui/qt/sheets/dates_window.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>
#include <string>

#include "finance/day_count.h"
#include "ui/qt/money/finance_reasons.h"
#include "ui/qt/platform/locale_number.h"
#include "ui/qt/sheets/date_field.h"
#include "ui/qt/sheets/sheet_numbers.h"
#include "ui/qt/sheets/sheet_window.h"

namespace zelk {

namespace {

// Runs two separate calculations, each redone whenever one of its inputs changes. Either upper
// date field leads to updateBetween, which refills the two optional day counts, their labels and
// the enabled state of the To X buttons; the buttons send those stored counts, not the label text.
// The start date or the days text leads to updateShift, which stores nothing and writes straight
// to its labels. The constructor ends by running both updates once, so the results have text
// before anything is typed.
QLabel* result(const QString& objectName, const QString& name, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(objectName);
  l->setAccessibleName(name);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return l;
}

QPushButton* toXButton(const QString& objectName, const QString& name, const QString& tip,
                       QWidget* parent) {
  auto* b = new QPushButton(QCoreApplication::translate("DatesWindow", "To X"), parent);
  b->setObjectName(objectName);
  // Both buttons show the same "To X", so the accessible name is what tells a screen reader which
  // count is sent.
  b->setAccessibleName(name);
  b->setToolTip(tip);
  return b;
}

QHBoxLayout* beside(QWidget* a, QWidget* b) {
  auto* row = new QHBoxLayout;
  // Only the first widget stretches, so the button keeps its own width at the right. The row has
  // no parent until the caller adds it to a form.
  row->addWidget(a, 1);
  row->addWidget(b);
  return row;
}

// Reads a whole number of days, with an optional sign, plain or grouped
// as the locale writes it; nothing else.
std::optional<int64_t> readDays(const QString& text, QString& why) {
  const std::optional<long long> n = readWholeNumber(text);
  // Blank text is tested before the failed reading, so an empty field gets a prompt and not the
  // complaint that "" is no number. On success `why` is left as it was, so the caller passes it in
  // empty.
  if (text.trimmed().isEmpty()) {
    why = QCoreApplication::translate("DatesWindow",
                                      "Type a whole number of days, negative to go back.");
    return std::nullopt;
  }
  if (!n) {
    why = QCoreApplication::translate("DatesWindow", "\"%1\" is not a whole number of days.")
              .arg(text.trimmed());
    return std::nullopt;
  }
  return static_cast<int64_t>(*n);
}

}  // namespace

DatesWindow::DatesWindow(CalculatorDocument& doc, QWidget* parent)
    : QWidget(parent, Qt::Window), doc_(doc) {
  setObjectName(QStringLiteral("datesWindow"));
  setWindowTitle(tr("Dates"));
  auto* layout = new QVBoxLayout(this);

  auto* between = new QGroupBox(tr("Days between two dates"), this);
  auto* form = new QFormLayout(between);
  from_ = new DateField(tr("From date"), QStringLiteral("fromDate"), between);
  to_ = new DateField(tr("To date"), QStringLiteral("toDate"), between);
  actual_ = result(QStringLiteral("actualDays"), tr("Actual days"), between);
  basis360_ = result(QStringLiteral("days360"), tr("Days on the 30/360 basis"), between);
  actualToX_ = toXButton(QStringLiteral("actualToX"), tr("Actual days to X"),
                         tr("Enters the actual days into X as if typed"), between);
  basis360ToX_ = toXButton(QStringLiteral("days360ToX"), tr("30/360 days to X"),
                           tr("Enters the 30/360 days into X as if typed"), between);
  form->addRow(tr("&From:"), from_);
  form->addRow(tr("&To:"), to_);
  form->addRow(tr("Actual days:"), beside(actual_, actualToX_));
  form->addRow(tr("30/360 days:"), beside(basis360_, basis360ToX_));
  layout->addWidget(between);

  auto* shift = new QGroupBox(tr("A date plus or minus days"), this);
  auto* shiftForm = new QFormLayout(shift);
  start_ = new DateField(tr("Start date"), QStringLiteral("startDate"), shift);
  days_ = new QLineEdit(shift);
  days_->setObjectName(QStringLiteral("daysEdit"));
  days_->setAccessibleName(tr("Days to add, negative to subtract"));
  daysNote_ = result(QStringLiteral("daysNote"), tr("Days note"), shift);
  shifted_ = result(QStringLiteral("shiftedDate"), tr("Resulting date"), shift);
  shiftForm->addRow(tr("&Date:"), start_);
  daysNote_->setWordWrap(true);
  daysNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Comes after word wrap is turned on, because the height is worked out for text wrapped at the
  // label's width.
  keepNoteWhole(*daysNote_);
  auto* daysColumn = new QVBoxLayout;
  daysColumn->setSpacing(2);
  daysColumn->addWidget(days_);
  daysColumn->addWidget(daysNote_);
  shiftForm->addRow(tr("Days:"), daysColumn);
  shiftForm->addRow(tr("Result:"), shifted_);
  layout->addWidget(shift);
  layout->addStretch();

  // A DateField holds one callback, so a second onChanged would replace this one. The field stores
  // its new date before calling back, so date() is already current in the update.
  from_->onChanged([this] { updateBetween(); });
  to_->onChanged([this] { updateBetween(); });
  start_->onChanged([this] { updateShift(); });
  connect(days_, &QLineEdit::textChanged, this, [this] { updateShift(); });
  connect(actualToX_, &QPushButton::clicked, this, [this] {
    // The count is empty while either date is unreadable; the test keeps the dereference valid
    // whatever the button's state.
    if (actualDays_) sendToX(this, doc_, static_cast<double>(*actualDays_));
  });
  connect(basis360ToX_, &QPushButton::clicked, this, [this] {
    if (days360_) sendToX(this, doc_, static_cast<double>(*days360_));
  });
  updateBetween();
  updateShift();
}

void DatesWindow::updateBetween() {
  const auto a = from_->date();
  const auto b = to_->date();
  // Cleared first, so that a date which stops being valid does not leave the former counts for the
  // buttons to send.
  actualDays_.reset();
  days360_.reset();
  if (a && b) {
    actualDays_ = daysBetween(*a, *b);
    days360_ = days360(*a, *b);
  }
  const QString none = tr("needs two valid dates");
  actual_->setText(actualDays_ ? localeWhole(*actualDays_) : none);
  basis360_->setText(days360_ ? localeWhole(*days360_) : none);
  actualToX_->setEnabled(actualDays_.has_value());
  basis360ToX_->setEnabled(days360_.has_value());
}

void DatesWindow::updateShift() {
  QString why;
  const std::optional<int64_t> n = readDays(days_->text(), why);
  // `why` is empty after a good reading, which clears the note; its height is then measured again
  // for the new text.
  daysNote_->setText(why);
  keepNoteWhole(*daysNote_);
  days_->setAccessibleDescription(why);
  const auto d = start_->date();
  if (!d || !n) {
    shifted_->setText(tr("needs a valid date and a number of days"));
    return;
  }
  std::string problem;
  if (const std::optional<Date> r = addDays(*d, *n, problem)) {
    shifted_->setText(tr("%1, %2").arg(QString::fromStdString(formatIsoDate(*r)),
                                       calendarName(weekdayName(weekday(*r)))));
    return;
  }
  // Beyond the calendar, said here so that "1 day" is singular.
  const uint64_t size = *n < 0 ? 0 - static_cast<uint64_t>(*n) : static_cast<uint64_t>(*n);
  // `size` is the magnitude taken in unsigned arithmetic: -5 gives 5, and even the lowest int64_t
  // has one, 9223372036854775808. tr() takes its plural count as an int, so 5000000000 is capped
  // at INT_MAX there, while `count` still shows every digit.
  const int plural = size > INT_MAX ? INT_MAX : static_cast<int>(size);
  const QString start = QString::fromStdString(formatIsoDate(*d));
  const QString count = QLocale().toString(static_cast<qulonglong>(size));
  shifted_->setText(
      *n < 0 ? tr("%1 minus %2 day(s) is outside the range of dates: the result is before "
                  "1582-10-15",
                  nullptr, plural)
                   .arg(start, count)
             : tr("%1 plus %2 day(s) is outside the range of dates: the result is after 9999-12-31",
                  nullptr, plural)
                   .arg(start, count));
}

void showDatesWindow(QWidget& main, CalculatorDocument& doc) {
  // The object name set in the constructor does the finding: the class has no Q_OBJECT, so the
  // type alone would match other widgets too. A window found again keeps its typed text and the
  // document it was built with; `doc` matters only when a new one is made, which `main` then owns
  // as its parent.
  auto* w = main.findChild<DatesWindow*>(QStringLiteral("datesWindow"), Qt::FindDirectChildrenOnly);
  if (w == nullptr) w = new DatesWindow(doc, &main);
  showBeside(*w, main);
}

}  // namespace zelk
