// SPDX-License-Identifier: MIT
// The bonds window: the bond's terms, the yield or the price given, and
// the figures, each refusal beside the field it is about.
#include "ui/qt/sheets/bonds_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <optional>

#include "ui/qt/calculator/calculator_document.h"
#include "ui/qt/money/finance_reasons.h"
#include "ui/qt/sheets/date_field.h"
#include "ui/qt/sheets/number_field.h"
#include "ui/qt/sheets/result_row.h"
#include "ui/qt/sheets/sheet_window.h"
#include "ui/sheets/bond_sheet.h"

namespace zelk {

namespace {

// Keeps a bond worksheet and its window in step. The constructor builds the fields and result
// rows, fills them from the sheet, connects the change handlers and then calls update(), which
// every later edit calls too. update() reads the fields back into the sheet, has the figures
// worked out, and writes the solved one of yield and price into its own field. filling_ is set
// while the program writes to fields, so that those writes are not taken for typing.
constexpr int kFrequencies[] = {1, 2, 4};

// A number field's value into `kept`; false when its text is not a number
// (its note then says so).
bool readInto(NumberField& field, std::optional<double>& kept) {
  // An empty reason is passed to say() as well, so a note from an earlier reading does not outlive
  // the mistake.
  QString why;
  kept = field.number(why);
  field.say(why);
  return why.isEmpty();
}

}  // namespace

BondsWindow::BondsWindow(CalculatorDocument& doc, BondSheet& sheet, QWidget* parent)
    : QWidget(parent, Qt::Window), doc_(doc), sheet_(sheet) {
  setObjectName(QStringLiteral("bondsWindow"));
  setWindowTitle(tr("Bonds"));
  buildTerms();
  buildResults();
  // Filling comes before the handlers are connected; the update() at the end of the constructor
  // then works out the figures for the stored sheet.
  fillFromSheet();

  settlement_->onChanged([this] { update(); });
  maturity_->onChanged([this] { update(); });
  for (NumberField* f : {coupon_, redemption_}) f->onChanged([this] { update(); });
  // The one of yield and price typed last is the one given.
  yield_->onChanged([this] {
    // update() itself writes the solved figure into this field or the price. Without the check,
    // that write could pass for typing and swap which of the two is given.
    if (!filling_) sheet_.priceGiven = false;
    update();
  });
  price_->onChanged([this] {
    if (!filling_) sheet_.priceGiven = true;
    update();
  });
  for (QComboBox* c : {frequency_, basis_}) {
    connect(c, &QComboBox::currentIndexChanged, this, [this] { update(); });
  }
  update();
}

// Defined here, where ResultRow is a complete type, as the unique_ptr members need for deleting;
// the header only declares it.
BondsWindow::~BondsWindow() = default;

void BondsWindow::buildTerms() {
  // Becomes the window's own layout, which buildResults() extends through layout(), so
  // buildTerms() has to run first.
  auto* layout = new QVBoxLayout(this);
  auto* terms = new QGroupBox(tr("The bond"), this);
  auto* form = new QFormLayout(terms);
  settlement_ = new DateField(tr("Settlement date"), QStringLiteral("settlementDate"), terms);
  maturity_ = new DateField(tr("Maturity date"), QStringLiteral("maturityDate"), terms);
  coupon_ = new NumberField(tr("Coupon in percent a year"), QStringLiteral("coupon"), terms);
  redemption_ =
      new NumberField(tr("Redemption per 100 of face"), QStringLiteral("redemption"), terms);
  frequency_ = new QComboBox(terms);
  frequency_->setObjectName(QStringLiteral("frequencyChoice"));
  frequency_->setAccessibleName(tr("Coupons a year"));
  // The items stand in the order of kFrequencies, because update() uses the chosen index to look
  // up the number: index 2 is 4 coupons a year. A new item needs its entry there, and the loop
  // bound in fillFromSheet() raised.
  frequency_->addItem(tr("1 (annual)"));
  frequency_->addItem(tr("2 (semiannual)"));
  frequency_->addItem(tr("4 (quarterly)"));
  basis_ = new QComboBox(terms);
  basis_->setObjectName(QStringLiteral("basisChoice"));
  basis_->setAccessibleName(tr("Day-count basis"));
  // In the order of DayBasis, 0 to 4.
  basis_->addItem(tr("0: US 30/360 (NASD)"));
  basis_->addItem(tr("1: actual/actual"));
  basis_->addItem(tr("2: actual/360"));
  basis_->addItem(tr("3: actual/365"));
  basis_->addItem(tr("4: European 30/360"));
  yield_ = new NumberField(tr("Yield in percent a year"), QStringLiteral("yield"), terms);
  price_ = new NumberField(tr("Clean price per 100 of face"), QStringLiteral("price"), terms);
  yield_->edit().setPlaceholderText(tr("or from the price"));
  price_->edit().setPlaceholderText(tr("or from the yield"));
  form->addRow(tr("&Settlement:"), settlement_);
  form->addRow(tr("&Maturity:"), maturity_);
  form->addRow(tr("&Coupon % a year:"), coupon_);
  form->addRow(tr("&Redemption:"), redemption_);
  form->addRow(tr("Coupons a &year:"), frequency_);
  form->addRow(tr("&Basis:"), basis_);
  // The form makes each label the buddy of its field, so the marked letters work as access keys
  // and must differ within the form. Y is taken by the coupons a year, hence the i here.
  form->addRow(tr("Y&ield % a year:"), yield_);
  form->addRow(tr("Clean &price:"), price_);
  layout->addWidget(terms);
}

void BondsWindow::buildResults() {
  auto* figures = new QGroupBox(tr("Figures"), this);
  auto* form = new QFormLayout(figures);
  // Each entry refers to the member that will own its row. QT_TR_NOOP only marks the texts for
  // translation; the tr() in the loop looks them up.
  const struct {
    std::unique_ptr<ResultRow>& row;
    const char* caption;
    const char* name;
    const char* objectName;
  } rows[] = {
      {priceResult_, QT_TR_NOOP("Clean price:"), QT_TR_NOOP("Clean price per 100"), "price"},
      {yieldResult_, QT_TR_NOOP("Yield % a year:"), QT_TR_NOOP("Yield in percent a year"), "yield"},
      {accrued_, QT_TR_NOOP("Accrued interest:"), QT_TR_NOOP("Accrued interest per 100"),
       "accrued"},
      {dirty_, QT_TR_NOOP("Dirty price:"), QT_TR_NOOP("Dirty price per 100"), "dirty"},
      {duration_, QT_TR_NOOP("Macaulay duration:"), QT_TR_NOOP("Macaulay duration in years"),
       "duration"},
      {modified_, QT_TR_NOOP("Modified duration:"), QT_TR_NOOP("Modified duration in years"),
       "modifiedDuration"},
  };
  for (const auto& r : rows) {
    r.row = std::make_unique<ResultRow>(*form, tr(r.caption), tr(r.name),
                                        QString::fromLatin1(r.objectName), doc_, this);
  }
  note_ = new QLabel(figures);
  note_->setObjectName(QStringLiteral("bondNote"));
  note_->setAccessibleName(tr("Bond note"));
  note_->setWordWrap(true);
  form->addRow(note_);
  layout()->addWidget(figures);
  static_cast<QVBoxLayout*>(layout())->addStretch();
}

void BondsWindow::fillFromSheet() {
  filling_ = true;
  // The fields are filled from a copy, which is put back at the end, so the sheet leaves here as
  // it came even if a handler wrote to it meanwhile. Values that are not set leave their fields
  // alone.
  const BondSheet kept = sheet_;
  if (kept.settlement) settlement_->setDate(*kept.settlement);
  if (kept.maturity) maturity_->setDate(*kept.maturity);
  if (kept.couponPercent) coupon_->setNumber(*kept.couponPercent);
  if (kept.redemption) redemption_->setNumber(*kept.redemption);
  for (int k = 0; k < 3; ++k) {
    // A frequency of 4 selects index 2. One that is not in the table leaves the first item chosen,
    // and the next update() then stores 1.
    if (kFrequencies[k] == kept.frequency) frequency_->setCurrentIndex(k);
  }
  basis_->setCurrentIndex(kept.basis);
  // The sheet keeps a single given number; priceGiven tells which of the two fields it belongs to.
  if (kept.given) (kept.priceGiven ? price_ : yield_)->setNumber(*kept.given);
  sheet_ = kept;
  filling_ = false;
}

// Hides QWidget::update(): within this class the name means working out the sheet again, not
// asking for a repaint.
void BondsWindow::update() {
  if (filling_) return;
  // Every field as it reads now; a text that is no number is said beside
  // it and keeps the figures from being worked out.
  BondSheet read = sheet_;
  read.settlement = settlement_->date();
  read.maturity = maturity_->date();
  read.frequency = kFrequencies[frequency_->currentIndex()];
  read.basis = basis_->currentIndex();
  NumberField* given = sheet_.priceGiven ? price_ : yield_;
  NumberField* solved = sheet_.priceGiven ? yield_ : price_;
  bool readable = readInto(*coupon_, read.couponPercent);
  // The reading stands to the left of && so that it runs even after an earlier field failed; the
  // other way round, only the first bad field would get its note.
  readable = readInto(*redemption_, read.redemption) && readable;
  readable = readInto(*given, read.given) && readable;
  // A date field says itself why its text is no date; an empty one is
  // named below as missing.
  for (DateField* d : {settlement_, maturity_}) {
    d->say(QString());
    // Only text that is not a date blocks the figures here. An empty field goes on as a date not
    // set.
    if (!d->date() && !d->edit().text().isEmpty()) readable = false;
  }
  solved->say(QString());
  // Stored even when a field was unreadable, so the sheet follows what the window shows and not
  // the last good state.
  sheet_ = read;

  BondResult result;
  if (readable) result = bondSheetFigures(read);
  const std::optional<BondFigures>& f = result.figures;
  // The solved field shows the figure, or nothing rather than a stale one.
  filling_ = true;
  if (f) {
    // With a price typed, priceGiven is true and the yield is written here; with a yield typed,
    // the price.
    solved->edit().setText(figureText(sheet_.priceGiven ? f->yieldPercent : f->price));
  } else {
    solved->edit().clear();
  }
  filling_ = false;

  const QString why = financeReason(result.why);
  QString general;
  // A refusal goes to the one field it names, or to the note under the figures when it names none
  // of these. Setting the note on every pass also removes an old one.
  switch (result.field) {
    case BondField::Settlement: settlement_->say(why); break;
    case BondField::Maturity: maturity_->say(why); break;
    case BondField::Coupon: coupon_->say(why); break;
    case BondField::Redemption: redemption_->say(why); break;
    case BondField::Yield: yield_->say(why); break;
    case BondField::Price: price_->say(why); break;
    default: general = why;
  }
  note_->setText(general);

  // Just the solved one of the two rows is visible; the other would repeat what the user typed.
  priceResult_->setVisible(!sheet_.priceGiven);
  yieldResult_->setVisible(sheet_.priceGiven);
  auto shown = [&](double BondFigures::*member) {
    // Without figures, each row is given an empty optional, so none is left with a number from
    // earlier terms.
    return f ? std::optional<double>((*f).*member) : std::nullopt;
  };
  priceResult_->show(shown(&BondFigures::price));
  yieldResult_->show(shown(&BondFigures::yieldPercent));
  accrued_->show(shown(&BondFigures::accrued));
  dirty_->show(shown(&BondFigures::dirty));
  duration_->show(shown(&BondFigures::duration));
  modified_->show(shown(&BondFigures::modifiedDuration));
  // The state keeper follows the calculator's changes and keeps the
  // worksheet with them.
  doc_.notifyChanged();
}

void showBondsWindow(QWidget& main, CalculatorDocument& doc, BondSheet& sheet) {
  // BondsWindow has no Q_OBJECT, so the search cannot tell it from another QWidget by type. The
  // object name set in the constructor does that, and has to stay the same in both places and
  // unique among the direct children of `main`.
  auto* w = main.findChild<BondsWindow*>(QStringLiteral("bondsWindow"), Qt::FindDirectChildrenOnly);
  // Owned by `main` and kept when closed, so the next call finds it again. `doc` and `sheet` count
  // only on the call that makes the window.
  if (w == nullptr) w = new BondsWindow(doc, sheet, &main);
  showBeside(*w, main);
}

}  // namespace zelk
