// SPDX-License-Identifier: MIT
// The rates window: the rate given, its compoundings and payments a year,
// and the same rate the other ways.
#include "ui/qt/sheets/rates_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "finance/rate_conversion.h"
#include "ui/qt/money/finance_reasons.h"
#include "ui/qt/sheets/number_field.h"
#include "ui/qt/sheets/result_row.h"
#include "ui/qt/sheets/sheet_window.h"

namespace zelk {

namespace {

// Compoundings a year to start with: monthly, as most loans quote.
constexpr double kStartCompoundings = 12;

// A count a year typed in `field`: nothing and a reason beside it when
// it is not a number or not a whole one from 1 up (convertRate's words).
std::optional<double> timesAYear(NumberField& field, const char* what) {
  QString why;
  std::optional<double> n = field.number(why);
  if (n) {
    const std::string problem = timesAYearProblem(*n, what);
    if (!problem.empty()) {
      why = financeReason(problem);
      n.reset();
    }
  }
  field.say(why);
  return n;
}

}  // namespace

RatesWindow::RatesWindow(CalculatorDocument& doc, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("ratesWindow"));
  setWindowTitle(tr("Rates"));
  auto* layout = new QVBoxLayout(this);

  auto* given = new QGroupBox(tr("The rate given"), this);
  auto* form = new QFormLayout(given);
  rate_ = new NumberField(tr("Rate in percent a year"), QStringLiteral("rate"), given);
  kind_ = new QComboBox(given);
  kind_->setObjectName(QStringLiteral("rateKind"));
  kind_->setAccessibleName(tr("What the rate is"));
  // In the order of RateKind.
  kind_->addItem(tr("nominal, compounded m times a year"));
  kind_->addItem(tr("effective a year"));
  kind_->addItem(tr("continuous a year"));
  compoundings_ =
      new NumberField(tr("Compoundings a year, m"), QStringLiteral("compoundings"), given);
  compoundings_->setNumber(kStartCompoundings);
  payments_ =
      new NumberField(tr("Payments a year, p; empty for none"), QStringLiteral("payments"), given);
  payments_->edit().setPlaceholderText(tr("none"));
  form->addRow(tr("&Rate %:"), rate_);
  form->addRow(tr("The rate &is:"), kind_);
  form->addRow(tr("&Compoundings a year (m):"), compoundings_);
  form->addRow(tr("&Payments a year (p):"), payments_);
  layout->addWidget(given);

  auto* same = new QGroupBox(tr("The same rate"), this);
  auto* results = new QFormLayout(same);
  nominal_ = std::make_unique<ResultRow>(*results, tr("Nominal % a year (m):"),
                                         tr("Nominal rate in percent a year"),
                                         QStringLiteral("nominal"), doc, this);
  effective_ = std::make_unique<ResultRow>(*results, tr("Effective % a year:"),
                                           tr("Effective rate in percent a year"),
                                           QStringLiteral("effective"), doc, this);
  continuous_ = std::make_unique<ResultRow>(*results, tr("Continuous % a year:"),
                                            tr("Continuous rate in percent a year"),
                                            QStringLiteral("continuous"), doc, this);
  perPayment_ = std::make_unique<ResultRow>(*results, tr("% per payment period (i):"),
                                            tr("Rate in percent per payment period, for i"),
                                            QStringLiteral("perPayment"), doc, this);
  layout->addWidget(same);
  layout->addStretch();

  rate_->onChanged([this] { update(); });
  compoundings_->onChanged([this] { update(); });
  payments_->onChanged([this] { update(); });
  connect(kind_, &QComboBox::currentIndexChanged, this, [this] { update(); });
  update();
}

RatesWindow::~RatesWindow() = default;

void RatesWindow::update() {
  const auto kind = static_cast<RateKind>(kind_->currentIndex());
  const std::optional<double> m = timesAYear(*compoundings_, "compoundings a year");
  const std::optional<double> p = timesAYear(*payments_, "payments a year");
  const bool badP = !p && !payments_->isEmpty();
  if (compoundings_->isEmpty()) {
    compoundings_->say(tr("Type the compoundings a year: 12 for monthly."));
  }
  QString rateWhy;
  const std::optional<double> rate = rate_->number(rateWhy);
  if (rate_->isEmpty()) rateWhy = tr("Type a rate in percent, e.g. 6 for 6 %.");

  // Without m, an effective or continuous rate still has the other of the
  // two: it is converted at one compounding a year and only the nominal
  // figure is withheld.
  std::optional<RateFigures> figures;
  if (rate && (m || kind != RateKind::Nominal)) {
    const RateConversion c = convertRate(kind, *rate, m.value_or(1), p);
    figures = c.figures;
    if (!figures) rateWhy = financeReason(c.why);
  }
  rate_->say(rateWhy);

  // The rate given is not repeated, and the rate per payment period is
  // shown where it differs from a compounding period.
  nominal_->setVisible(kind != RateKind::Nominal);
  effective_->setVisible(kind != RateKind::Effective);
  continuous_->setVisible(kind != RateKind::Continuous);
  perPayment_->setVisible(badP || (p && (!m || *p != *m)));
  nominal_->show(figures && m ? std::optional<double>(figures->nominal) : std::nullopt);
  effective_->show(figures ? std::optional<double>(figures->effective) : std::nullopt);
  continuous_->show(figures ? std::optional<double>(figures->continuous) : std::nullopt);
  perPayment_->show(figures ? figures->perPayment : std::nullopt);
}

void showRatesWindow(QWidget& main, CalculatorDocument& doc) {
  auto* w = main.findChild<RatesWindow*>(QStringLiteral("ratesWindow"), Qt::FindDirectChildrenOnly);
  if (w == nullptr) w = new RatesWindow(doc, &main);
  showBeside(*w, main);
}

}  // namespace zelk
