// SPDX-License-Identifier: MIT
// The number field: reading the text and the note under it.
#include "ui/qt/sheets/number_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string>

#include "ui/qt/sheets/date_field.h"
#include "ui/qt/sheets/sheet_numbers.h"
#include "ui/text/pasted_number.h"

namespace zelk {

// Pairs a line edit with a note but judges nothing by itself: an edit only runs the callback. The
// owner then asks number() for the value and hands the reason, or an empty text, to say(), which
// puts it in the note and the edit's accessible description.
NumberField::NumberField(const QString& name, const QString& objectName, QWidget* parent)
    : QWidget(parent) {
  setObjectName(objectName);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  edit_ = new QLineEdit(this);
  edit_->setObjectName(objectName + QStringLiteral("Edit"));
  edit_->setAccessibleName(name);
  note_ = new QLabel(this);
  note_->setObjectName(objectName + QStringLiteral("Note"));
  note_->setAccessibleName(tr("%1: note").arg(name));
  note_->setWordWrap(true);
  note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  keepNoteWhole(*note_);
  layout->addWidget(edit_);
  layout->addWidget(note_);
  connect(edit_, &QLineEdit::textChanged, this, [this] {
    if (changed_) changed_();
  });
}

bool NumberField::isEmpty() const { return edit_->text().trimmed().isEmpty(); }

std::optional<double> NumberField::number(QString& why) const {
  why.clear();
  // A blank field gives nothing and no reason, so a caller that requires a value checks isEmpty()
  // and supplies its own prompt.
  if (isEmpty()) return std::nullopt;
  std::string reading;
  const std::optional<double> n =
      parsePastedNumber(edit_->text().toStdString(), reading, localeDecimalComma());
  if (!n) why = tr("\"%1\" is not a number.").arg(edit_->text().trimmed());
  return n;
}

// A changed text fires textChanged, so a callback already set runs as it does for typing.
void NumberField::setNumber(double value) { edit_->setText(fullText(value)); }

void NumberField::say(const QString& why) {
  if (note_->text() != why) note_->setText(why);
  // Measured even when the text is the same, since the height depends on the note's present width.
  keepNoteWhole(*note_);
  edit_->setAccessibleDescription(why);
}

}  // namespace zelk
