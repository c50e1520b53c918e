// SPDX-License-Identifier: MIT
// The dates window beside the calculator: the days between two dates,
// actual and on the 30/360 basis, and a date plus or minus a number of
// days, each date with its day of the week. The day counts go to X.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

class CalculatorDocument;
class DateField;

class DatesWindow final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(DatesWindow)

 public:
  DatesWindow(CalculatorDocument& doc, QWidget* parent);

  DateField& from() { return *from_; }
  DateField& to() { return *to_; }
  DateField& start() { return *start_; }
  QLineEdit& days() { return *days_; }

 private:
  void updateBetween();
  void updateShift();

  CalculatorDocument& doc_;
  DateField* from_;
  DateField* to_;
  QLabel* actual_;
  QLabel* basis360_;
  QPushButton* actualToX_;
  QPushButton* basis360ToX_;
  std::optional<int64_t> actualDays_, days360_;
  DateField* start_;
  QLineEdit* days_;
  QLabel* daysNote_;
  QLabel* shifted_;
};

// The dates window of `main`, made the first time it is asked for.
void showDatesWindow(QWidget& main, CalculatorDocument& doc);

}  // namespace zelk
