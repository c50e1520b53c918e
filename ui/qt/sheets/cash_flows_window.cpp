// SPDX-License-Identifier: MIT
// The cash-flow worksheet: its table, rates and results.
#include "ui/qt/sheets/cash_flows_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "engine/calculator.h"
#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/money/finance_reasons.h"
#include "ui/qt/platform/locale_number.h"
#include "ui/qt/sheets/date_cell_delegate.h"
#include "ui/qt/sheets/flow_chart.h"
#include "ui/qt/sheets/sheet_numbers.h"
#include "ui/qt/sheets/sheet_window.h"
#include "ui/text/pasted_number.h"

namespace zelk {

namespace {

QPushButton* button(const QString& text, const QString& objectName, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(objectName);
  // The ampersand marks the shortcut letter and should not be read aloud: "&Add Row" becomes "Add
  // Row". remove() changes its string, hence the copy.
  b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
  return b;
}

QLabel* resultLabel(const QString& objectName, const QString& name, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(objectName);
  l->setAccessibleName(name);
  // Lets the user select a result with the mouse and copy it.
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

// The local date, used for new rows and when the sheet is switched to dated.
Date today() {
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

}  // namespace

// The order matters: reload() at the end writes to the table, captions, result labels and chart,
// so all of them must exist by then. Qt::Window makes this a window of its own although it has a
// parent, which still deletes it.
CashFlowsWindow::CashFlowsWindow(CalculatorDocument& doc, CashFlowSheet& sheet, QWidget* parent)
    : QWidget(parent, Qt::Window), doc_(doc), sheet_(sheet) {
  // showCashFlowsWindow() finds an existing window by this name; changing only one of the two
  // would make a new window at each call.
  setObjectName(QStringLiteral("cashFlowsWindow"));
  setWindowTitle(tr("Cash Flows"));
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(buildFlows(), 1);

  auto* right = new QVBoxLayout;
  auto* grid = new QGridLayout;
  buildRates(*grid);
  buildResults(*grid);
  right->addLayout(grid);
  chart_ = new FlowChart(sheet_, this);
  right->addWidget(chart_, 1);
  layout->addLayout(right, 1);

  // Needs the table, which buildFlows() has made above.
  addPasteRows(*this);
  reload();
  resize(820, 480);
  // The results follow the display's decimals.
  doc.addChangeObserver(this, [this] {
    // showResults() stores the decimals it used, so a change that leaves them alone costs nothing
    // here. That also holds for changed(), which shows the results before it notifies the
    // document.
    if (shownDecimals_ != doc_.calculator().display.wDecPlaces) showResults();
  });
}

// The left half: the table of flows, the note on the last edit and the
// row buttons under it.
QVBoxLayout* CashFlowsWindow::buildFlows() {
  auto* left = new QVBoxLayout;
  // Before the table, so that Tab reaches it first.
  dated_ = new QCheckBox(tr("Da&ted"), this);
  dated_->setObjectName(QStringLiteral("datedSwitch"));
  dated_->setAccessibleName(tr("Dated: each row on a date"));
  dated_->setToolTip(tr("Each row one flow on its date, the rate a year (XNPV, XIRR)"));
  // toggled also fires when reload() sets the box from the sheet; setDated() ignores that case
  // through filling_.
  connect(dated_, &QCheckBox::toggled, this, [this](bool on) { setDated(on); });
  left->addWidget(dated_);
  table_ = new QTableWidget(0, 2, this);
  table_->setObjectName(QStringLiteral("flowsTable"));
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  // The delegate is given a function rather than a flag, so it can ask for the sheet's present
  // state and need not be replaced when the sheet is switched.
  table_->setItemDelegateForColumn(1,
                                   new DateCellDelegate([this] { return sheet_.dated; }, table_));
  // itemChanged fires for cells filled by the program as well as typed ones, so whoever fills
  // cells has to set filling_ first.
  connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) { cellEdited(i); });
  left->addWidget(table_, 1);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("flowsNote"));
  note_->setWordWrap(true);
  left->addWidget(note_);
  left->addLayout(buildRowButtons());
  return left;
}

// The buttons that add, insert and delete rows, import and export CSV and
// print, three to a line.
QGridLayout* CashFlowsWindow::buildRowButtons() {
  auto* rowButtons = new QGridLayout;
  const struct {
    const char* text;
    const char* name;
    std::function<void()> run;
  } commands[] = {
      {QT_TR_NOOP("&Add Row"), "addRowButton", [this] { addRow(true); }},
      {QT_TR_NOOP("&Insert Row"), "insertRowButton", [this] { addRow(false); }},
      {QT_TR_NOOP("&Delete Row"), "deleteRowButton", [this] { deleteRow(); }},
      {QT_TR_NOOP("&Import CSV..."), "importButton", [this] { importCsv(); }},
      {QT_TR_NOOP("&Export CSV..."), "exportButton", [this] { exportCsv(); }},
      {QT_TR_NOOP("&Print..."), "printButton", [this] { printSheet(); }},
  };
  int k = 0;
  for (const auto& c : commands) {
    QPushButton* b = button(tr(c.text), QString::fromLatin1(c.name), this);
    // connect() keeps its own copy of c.run, so the handler outlives the local array.
    connect(b, &QPushButton::clicked, this, c.run);
    rowButtons->addWidget(b, k / 3, k % 3);
    ++k;
  }
  return rowButtons;
}

// The rate and the reinvestment rate, with the note on them, in the first
// three lines of `grid`.
void CashFlowsWindow::buildRates(QGridLayout& grid) {
  rate_ = new QLineEdit(this);
  rate_->setObjectName(QStringLiteral("rateEdit"));
  QPushButton* fromI = button(tr("From &i"), QStringLiteral("rateFromIButton"), this);
  reinvest_ = new QLineEdit(this);
  reinvest_->setObjectName(QStringLiteral("reinvestEdit"));
  reinvest_->setAccessibleName(tr("Reinvestment rate in percent per period"));
  // An empty field is a valid entry, meaning that the rate above also serves for reinvestment.
  reinvest_->setPlaceholderText(tr("the rate"));
  rateNote_ = resultLabel(QStringLiteral("rateNote"), tr("Rate note"), this);
  rateNote_->setWordWrap(true);
  rateCaption_ = new QLabel(this);
  grid.addWidget(rateCaption_, 0, 0);
  grid.addWidget(rate_, 0, 1);
  grid.addWidget(fromI, 0, 2);
  grid.addWidget(new QLabel(tr("Reinvest %:"), this), 1, 0);
  grid.addWidget(reinvest_, 1, 1);
  grid.addWidget(rateNote_, 2, 0, 1, 3);

  // textEdited fires for typing only, not for setText(). With textChanged, reload() would parse
  // its own text back into the sheet and report a change.
  connect(rate_, &QLineEdit::textEdited, this, [this] { readRates(); });
  connect(reinvest_, &QLineEdit::textEdited, this, [this] { readRates(); });
  connect(fromI, &QPushButton::clicked, this, [this] {
    // setText() does not emit textEdited, so readRates() has to be called by hand afterwards.
    rate_->setText(fullText(doc_.calculator().regs.gFinRegs[1].gRegister));
    readRates();
  });
}

// NPV, NFV, the IRRs, MIRR and the payback, each with its To X button, in
// `grid` under the rates.
void CashFlowsWindow::buildResults(QGridLayout& grid) {
  npv_ = resultLabel(QStringLiteral("npvResult"), tr("Net present value"), this);
  nfv_ = resultLabel(QStringLiteral("nfvResult"), tr("Net future value"), this);
  irr_ = new QComboBox(this);
  irr_->setObjectName(QStringLiteral("irrChoice"));
  irr_->setAccessibleName(tr("Internal rates of return"));
  irrNote_ = resultLabel(QStringLiteral("irrNote"), tr("Internal rate note"), this);
  mirr_ = resultLabel(QStringLiteral("mirrResult"), tr("Modified internal rate"), this);
  // Dated, MIRR reads why there is none: in as many lines as the width needs.
  mirr_->setWordWrap(true);
  payback_ = resultLabel(QStringLiteral("paybackResult"), tr("Discounted payback"), this);
  const struct {
    const char* caption;
    const char* toX;
    const char* name;
    QWidget* shown;
  } results[] = {{QT_TR_NOOP("NPV:"), QT_TR_NOOP("NPV to X"), "npv", npv_},
                 {QT_TR_NOOP("NFV:"), QT_TR_NOOP("NFV to X"), "nfv", nfv_},
                 {QT_TR_NOOP("IRR %:"), QT_TR_NOOP("IRR % to X"), "irr", irr_},
                 {QT_TR_NOOP("MIRR %:"), QT_TR_NOOP("MIRR % to X"), "mirr", mirr_},
                 {QT_TR_NOOP("Payback:"), QT_TR_NOOP("Payback to X"), "payback", payback_}};
  int row = 3;
  for (const auto& r : results) {
    const QString name = QString::fromLatin1(r.name);
    auto* caption = new QLabel(tr(r.caption), this);
    // These two captions are kept because showCaptions() rewords them when the sheet becomes dated
    // or undated.
    if (name == QLatin1String("npv")) npvCaption_ = caption;
    if (name == QLatin1String("irr")) irrCaption_ = caption;
    grid.addWidget(caption, row, 0);
    grid.addWidget(r.shown, row, 1);
    QPushButton* toX = button(tr("To X"), name + QStringLiteral("ToX"), this);
    toX->setAccessibleName(tr(r.toX));
    toX_.push_back({name, toX});
    // The name is captured by value, since the loop's variable is gone by the time of a click. The
    // value is looked up at the click, so it is the latest one.
    connect(toX, &QPushButton::clicked, this, [this, name] {
      if (const auto v = result(name)) sendToX(this, doc_, *v);
    });
    grid.addWidget(toX, row++, 2);
    if (name == QLatin1String("irr")) grid.addWidget(irrNote_, row++, 1, 1, 2);
  }
}

// `row` must exist in both the sheet and the table. setItem() deletes the cell's old item and
// emits itemChanged, so callers set filling_ around this.
void CashFlowsWindow::fillRow(int row) {
  const CashFlowRow& r = sheet_.rows[static_cast<size_t>(row)];
  table_->setItem(row, 0, new QTableWidgetItem(fullText(r.amount)));
  const std::optional<Date> date = sheet_.dateOf(static_cast<size_t>(row));
  table_->setItem(row, 1,
                  new QTableWidgetItem(!sheet_.dated ? localeWhole(r.count)
                                       : date        ? QString::fromStdString(formatIsoDate(*date))
                                                     : QString()));
  table_->setVerticalHeaderItem(row, new QTableWidgetItem(QStringLiteral("CF%1").arg(row)));
}

// Everything shown is taken from the sheet again, but the document is not told; callers that
// altered the sheet follow with changed().
void CashFlowsWindow::reload() {
  // Covers both the checkbox and the cells, whose signals would otherwise come back as edits by
  // the user.
  filling_ = true;
  dated_->setChecked(sheet_.dated);
  showCaptions();
  // The rows must exist before they are filled, because setItem() does nothing for a row outside
  // the table.
  table_->setRowCount(static_cast<int>(sheet_.rows.size()));
  for (int r = 0; r < table_->rowCount(); ++r) fillRow(r);
  filling_ = false;
  rate_->setText(fullText(sheet_.ratePercent));
  reinvest_->setText(sheet_.reinvestPercent ? fullText(*sheet_.reinvestPercent) : QString());
  showResults();
}

// Hands the typed text to the sheet, which accepts it or gives a reason, then writes the row back
// from the sheet. An accepted entry thus also appears in its standard form.
void CashFlowsWindow::cellEdited(QTableWidgetItem* item) {
  if (filling_) return;
  const int row = item->row();
  std::string why;
  QString refusal;  // `why` for the user, when it needs more than financeReason
  if (item->column() == 0) {
    why = setCashFlowAmount(sheet_, size_t(row), item->text().toStdString(), localeDecimalComma());
  } else if (sheet_.dated) {
    const std::string text = item->text().trimmed().toStdString();
    why = setCashFlowDate(sheet_, size_t(row), text);
    // The date's own reason in the user's language, as the Dates window
    // gives it.
    std::string dateWhy;
    // The date is parsed once more to tell the kinds of refusal apart. If the text is no date, its
    // own reason is shown with the row; if it is one, the sheet's reason in `why` stands and is
    // translated below.
    if (!why.empty() && !parseIsoDate(text, dateWhy)) {
      refusal =
          tr("the date of CF%1 is refused: %2").arg(QString::number(row), financeReason(dateWhy));
    }
  } else {
    // A count as the cell shows it ("1.000" in German), or as typed plainly.
    const std::optional<long long> n = readWholeNumber(item->text());
    // A readable count is passed on as plain digits, "1.000" in German as "1000". Anything else
    // goes in as typed, so that the sheet itself words the refusal.
    why =
        setCashFlowCount(sheet_, size_t(row), n ? std::to_string(*n) : item->text().toStdString());
  }
  // A refused cell shows its row's value again: nothing half applied.
  filling_ = true;
  // This replaces the items of the row, `item` among them, so `item` must not be used from here
  // on.
  fillRow(row);
  filling_ = false;
  if (refusal.isEmpty() && !why.empty()) refusal = financeReason(why);
  setNote(*note_, why.empty() ? QString() : tr("Refused: %1.").arg(refusal));
  // A refused entry left the results as they were, so only an accepted one is announced.
  if (why.empty()) changed();
}

void CashFlowsWindow::addRow(bool atEnd) {
  // Without a current cell currentRow() is -1, and Insert Row then appends like Add Row. Otherwise
  // the new row takes the current row's place: with row 2 current it becomes CF2.
  const int at = atEnd || table_->currentRow() < 0 ? table_->rowCount() : table_->currentRow();
  const std::string why = insertCashFlowRow(sheet_, size_t(at), today());
  setNote(*note_, why.empty() ? QString() : tr("Refused: %1.").arg(financeReason(why)));
  if (!why.empty()) return;
  reload();
  changed();
  // The new amount is typed at once.
  table_->setCurrentCell(at, 0);
  table_->setFocus();
  table_->editItem(table_->item(at, 0));
}

void CashFlowsWindow::deleteRow() {
  const int at = table_->currentRow();
  // With no current cell the row is -1, which must not reach the conversion to size_t.
  if (at < 0 || at >= static_cast<int>(sheet_.rows.size())) return;
  deleteCashFlowRow(sheet_, size_t(at));
  reload();
  changed();
}

// Each field is read on its own. One that is no number leaves its last good value in the sheet,
// and the results go on using that.
void CashFlowsWindow::readRates() {
  std::string why;
  const bool comma = localeDecimalComma();
  const auto rate = parsePastedNumber(rate_->text().toStdString(), why, comma);
  QString problem;
  if (!rate) {
    problem = tr("The rate is not a number: %1.").arg(QString::fromStdString(why));
  } else {
    sheet_.ratePercent = *rate;
  }
  if (reinvest_->text().trimmed().isEmpty()) {
    // Emptied on purpose, so the reinvestment rate is cleared instead of refused.
    sheet_.reinvestPercent.reset();
  } else if (const auto r = parsePastedNumber(reinvest_->text().toStdString(), why, comma)) {
    sheet_.reinvestPercent = *r;
  } else {
    // The blank parts this sentence from one about the rate; when it stands alone, trimmed() below
    // removes it.
    problem += QLatin1Char(' ') +
               tr("The reinvestment rate is not a number: %1.").arg(QString::fromStdString(why));
  }
  setNote(*rateNote_, problem.trimmed());
  // Called even after a refusal, because the other field may have brought a new value.
  changed();
}

void CashFlowsWindow::setNote(QLabel& label, const QString& text) {
  // An unchanged text spares the layout run, which matters as the IRR note is set at every
  // calculation.
  if (label.text() == text) return;
  label.setText(text);
  // The label's new height for its width reaches the layout only when it
  // runs; run now, so the note is never drawn cut at its old height.
  if (layout() != nullptr) layout()->activate();
}

void CashFlowsWindow::changed() {
  // Shown before the document is told, so the decimals are already stored when the constructor's
  // observer runs.
  showResults();
  // The state keeper follows the calculator's changes; the worksheet is
  // part of what it keeps.
  doc_.notifyChanged();
}

void CashFlowsWindow::setDated(bool dated) {
  // reload() setting the checkbox ends here, and so does a switch to the state the sheet already
  // has.
  if (filling_ || dated == sheet_.dated) return;
  setCashFlowsDated(sheet_, dated, today());
  setNote(*note_, QString());
  reload();
  changed();
}

void CashFlowsWindow::showCaptions() {
  const bool dated = sheet_.dated;
  table_->setHorizontalHeaderLabels({tr("Amount"), dated ? tr("Date") : tr("Count")});
  table_->setAccessibleName(dated ? tr("Cash flows: amount and date of each row")
                                  : tr("Cash flows: amount and count of each row"));
  rateCaption_->setText(dated ? tr("Rate % a year:") : tr("Rate %:"));
  rate_->setAccessibleName(dated ? tr("Rate in percent a year") : tr("Rate in percent per period"));
  npvCaption_->setText(dated ? tr("XNPV:") : tr("NPV:"));
  irrCaption_->setText(dated ? tr("XIRR % a year:") : tr("IRR %:"));
  // MIRR has no reinvestment on dates.
  reinvest_->setEnabled(!dated);
}

// The label gets the value in the display's format and the tooltip in full, while `keep` holds the
// unrounded number for result(). Without a value `keep` becomes empty and the label gives the
// reason.
void CashFlowsWindow::showValue(QLabel& label, std::optional<double>& keep,
                                const CashFlowValue& v) {
  const Calculator& calc = doc_.calculator();
  keep = v.value;
  label.setText(v.value ? moneyText(calc, *v.value) : financeReason(v.why));
  label.setToolTip(v.value ? fullText(*v.value) : QString());
}

// Must be the last step of a calculation: it enables the To X buttons by asking result(), which
// reads the values showValue() kept before.
void CashFlowsWindow::showRates(const InternalRates& irr) {
  const Calculator& calc = doc_.calculator();
  irrValues_ = irr.rates;
  // Clearing drops the user's choice; the first rate added then becomes the current one.
  irr_->clear();
  for (double r : irr.rates) {
    // The rate itself is stored with the item, so result() returns the full number and not the
    // rounded text.
    irr_->addItem(moneyText(calc, r), r);
    irr_->setItemData(irr_->count() - 1, fullText(r), Qt::ToolTipRole);
  }
  irr_->setEnabled(!irr.rates.empty());
  setNote(
      *irrNote_,
      irr.rates.size() > 1
          ? tr("%1 rates: choose one.").arg(localeWhole(static_cast<long long>(irr.rates.size())))
          : financeReason(irr.why));
  // Nothing to send, nothing to press.
  for (const auto& [name, toX] : toX_) toX->setEnabled(result(name).has_value());
  chart_->update();
}

void CashFlowsWindow::showResults() {
  shownDecimals_ = doc_.calculator().display.wDecPlaces;
  // Cleared at each calculation, so that no date from a dated sheet is left for printTo() once the
  // sheet is undated.
  paybackDate_.clear();
  if (sheet_.dated) {
    showDatedResults();
    return;
  }
  const auto& rows = sheet_.rows;
  showValue(*npv_, npvValue_, netPresentValue(rows, sheet_.ratePercent));
  showValue(*nfv_, nfvValue_, netFutureValue(rows, sheet_.ratePercent));
  showValue(*mirr_, mirrValue_,
            modifiedInternalRate(rows, sheet_.ratePercent, sheet_.reinvestOrRate()));
  const CashFlowPayback pb = discountedPayback(rows, sheet_.ratePercent);
  paybackValue_.reset();
  if (pb.period) paybackValue_ = static_cast<double>(*pb.period);
  // No period and no error means the flows are not paid back, which is an answer and not a
  // failure.
  payback_->setText(pb.period          ? tr("period %1").arg(localeWhole(*pb.period))
                    : pb.error.empty() ? tr("never")
                                       : financeReason(pb.error));
  showRates(internalRates(rows));
}

void CashFlowsWindow::showDatedResults() {
  // A row without a date is the answer to every result.
  std::string problem;
  // When the rows cannot be converted, `problem` is set and stands in below for each result that
  // depends on them.
  const std::vector<DatedCashFlow> rows = datedCashFlowRows(sheet_, problem);
  const CashFlowValue none{std::nullopt, problem};
  showValue(*npv_, npvValue_,
            problem.empty() ? datedNetPresentValue(rows, sheet_.ratePercent) : none);
  // The empty value clears the kept number and the tooltip, which disables To X for NFV; the text
  // is then set separately.
  showValue(*nfv_, nfvValue_, CashFlowValue{});
  nfv_->setText(tr("none for dated flows"));
  showValue(*mirr_, mirrValue_, datedModifiedInternalRate());
  // A date is no number to send to X.
  paybackValue_.reset();
  const DatedPayback pb = problem.empty() ? datedDiscountedPayback(rows, sheet_.ratePercent)
                                          : DatedPayback{std::nullopt, problem};
  if (pb.date) paybackDate_ = QString::fromStdString(formatIsoDate(*pb.date));
  payback_->setText(pb.date            ? paybackDate_
                    : pb.error.empty() ? tr("never")
                                       : financeReason(pb.error));
  // Also called when there is a problem: the empty list empties the combo box, and the reason
  // appears in the note.
  showRates(problem.empty() ? datedInternalRates(rows) : InternalRates{{}, problem});
}

std::optional<double> CashFlowsWindow::result(const QString& name) const {
  if (name == QLatin1String("npv")) return npvValue_;
  if (name == QLatin1String("nfv")) return nfvValue_;
  if (name == QLatin1String("mirr")) return mirrValue_;
  if (name == QLatin1String("payback")) return paybackValue_;
  // Without any rate the combo box has index -1, and the result is empty just as for an unknown
  // name.
  if (name == QLatin1String("irr") && irr_->currentIndex() >= 0) {
    return irr_->currentData().toDouble();
  }
  return std::nullopt;
}

void showCashFlowsWindow(QWidget& main, CalculatorDocument& doc, CashFlowSheet& sheet) {
  // Only direct children are searched, which is where the window sits, made with `main` as its
  // parent.
  auto* w = main.findChild<CashFlowsWindow*>(QStringLiteral("cashFlowsWindow"),
                                             Qt::FindDirectChildrenOnly);
  // `doc` and `sheet` count only at this first call; later calls show the window with those it was
  // made for.
  if (w == nullptr) w = new CashFlowsWindow(doc, sheet, &main);
  showBeside(*w, main);
}

}  // namespace zelk
