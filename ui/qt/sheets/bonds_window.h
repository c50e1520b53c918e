// SPDX-License-Identifier: MIT
// The bonds window beside the calculator: a coupon bond's settlement and
// maturity, coupon, redemption, coupons a year and day-count basis, and
// its yield or clean price, whichever was typed last, the other solved;
// with the accrued interest, dirty price and durations, each to X.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;

namespace zelk {

class CalculatorDocument;
class DateField;
class NumberField;
class ResultRow;
struct BondSheet;

class BondsWindow final : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(BondsWindow)

 public:
  // Works on `sheet`, which outlives the window.
  BondsWindow(CalculatorDocument& doc, BondSheet& sheet, QWidget* parent);
  ~BondsWindow() override;

  DateField& settlement() { return *settlement_; }
  DateField& maturity() { return *maturity_; }
  NumberField& coupon() { return *coupon_; }
  NumberField& redemption() { return *redemption_; }
  QComboBox& frequency() { return *frequency_; }
  QComboBox& basis() { return *basis_; }
  NumberField& yield() { return *yield_; }
  NumberField& price() { return *price_; }
  ResultRow& priceResult() { return *priceResult_; }
  ResultRow& yieldResult() { return *yieldResult_; }
  ResultRow& accrued() { return *accrued_; }
  ResultRow& dirty() { return *dirty_; }
  ResultRow& duration() { return *duration_; }
  ResultRow& modifiedDuration() { return *modified_; }
  QLabel& note() { return *note_; }

 private:
  void buildTerms();
  void buildResults();
  void fillFromSheet();
  void update();

  CalculatorDocument& doc_;
  BondSheet& sheet_;
  bool filling_ = false;
  DateField* settlement_;
  DateField* maturity_;
  NumberField* coupon_;
  NumberField* redemption_;
  QComboBox* frequency_;
  QComboBox* basis_;
  NumberField* yield_;
  NumberField* price_;
  QLabel* note_;
  std::unique_ptr<ResultRow> priceResult_, yieldResult_, accrued_, dirty_, duration_, modified_;
};

// The bonds window of `main`, made the first time it is asked for.
void showBondsWindow(QWidget& main, CalculatorDocument& doc, BondSheet& sheet);

}  // namespace zelk
