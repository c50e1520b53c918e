// SPDX-License-Identifier: MIT
// A worksheet's result row: the figure's label and its To X button.
#include "ui/qt/sheets/result_row.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "ui/qt/sheets/sheet_numbers.h"
#include "ui/qt/sheets/sheet_window.h"

namespace zelk {

namespace {

// Ten digits tell any rate or price apart that a person compares; the
// full double is on hover and is what goes to X.
constexpr int kFigureDigits = 10;

}  // namespace

ResultRow::ResultRow(QFormLayout& form, const QString& caption, const QString& name,
                     const QString& objectName, CalculatorDocument& doc, QWidget* window)
    : form_(form) {
  label_ = new QLabel(window);
  label_->setObjectName(objectName + QStringLiteral("Result"));
  label_->setAccessibleName(name);
  label_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  toX_ = new QPushButton(QCoreApplication::translate("ResultRow", "To X"), window);
  toX_->setObjectName(objectName + QStringLiteral("ToX"));
  toX_->setAccessibleName(QCoreApplication::translate("ResultRow", "%1 to X").arg(name));
  toX_->setToolTip(
      QCoreApplication::translate("ResultRow", "Enters the figure into X in full, as if typed"));
  row_ = new QHBoxLayout;
  row_->addWidget(label_, 1);
  row_->addWidget(toX_);
  form.addRow(caption, row_);
  QObject::connect(toX_, &QPushButton::clicked, window, [this, &doc, window] {
    if (value_) sendToX(window, doc, *value_);
  });
  show(std::nullopt);
}

void ResultRow::show(std::optional<double> value) {
  value_ = value;
  label_->setText(value ? figureText(*value) : QStringLiteral("\u2014"));
  label_->setToolTip(value ? fullText(*value) : QString());
  toX_->setEnabled(value.has_value());
}

void ResultRow::setVisible(bool visible) { form_.setRowVisible(row_, visible); }

bool ResultRow::isVisible() const { return !label_->isHidden(); }

QString figureText(double value) { return QLocale().toString(value, 'g', kFigureDigits); }

}  // namespace zelk
