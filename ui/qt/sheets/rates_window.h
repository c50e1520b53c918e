// SPDX-License-Identifier: MIT
// The rates window beside the calculator: one rate given as nominal with
// m compoundings a year, effective or continuous, shown the other two
// ways, and with p payments a year as the rate per payment period that
// goes into i. Each figure goes to X.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <memory>

class QComboBox;

namespace zelk {

class CalculatorDocument;
class NumberField;
class ResultRow;

class RatesWindow final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(RatesWindow)

 public:
  RatesWindow(CalculatorDocument& doc, QWidget* parent);
  ~RatesWindow() override;

  NumberField& rate() { return *rate_; }
  QComboBox& kind() { return *kind_; }
  NumberField& compoundings() { return *compoundings_; }
  NumberField& payments() { return *payments_; }
  ResultRow& nominal() { return *nominal_; }
  ResultRow& effective() { return *effective_; }
  ResultRow& continuous() { return *continuous_; }
  ResultRow& perPayment() { return *perPayment_; }

 private:
  void update();

  NumberField* rate_;
  QComboBox* kind_;
  NumberField* compoundings_;
  NumberField* payments_;
  std::unique_ptr<ResultRow> nominal_, effective_, continuous_, perPayment_;
};

// The rates window of `main`, made the first time it is asked for.
void showRatesWindow(QWidget& main, CalculatorDocument& doc);

}  // namespace zelk
