// SPDX-License-Identifier: MIT
// The engine's texts marked for the translation tools; the engine itself
// knows nothing of languages, so they are looked up here when shown.
#include "ui/text/engine_words.h"

#include "ui/text/ui_text.h"

// The translation tools find texts by this mark's name; it leaves them as
// they are.
#define QT_TRANSLATE_NOOP(context, text) text

namespace zelk {

namespace {

std::string translated(const char* context, const char* text) {
  if (text == nullptr || text[0] == '\0') return {};
  return uiText(context, text);
}

}  // namespace

std::string keyWords(const char* words) { return translated("KeyWords", words); }

std::string errorReason(const char* reason) { return translated("ErrorReasons", reason); }

const std::vector<const char*>& markedKeyWords() {
  static const std::vector<const char*> words{
      QT_TRANSLATE_NOOP("KeyWords", "Enter"),
      QT_TRANSLATE_NOOP("KeyWords", "Last X"),
      QT_TRANSLATE_NOOP("KeyWords", "Number of periods"),
      QT_TRANSLATE_NOOP("KeyWords", "Amortization"),
      QT_TRANSLATE_NOOP("KeyWords", "Times twelve"),
      QT_TRANSLATE_NOOP("KeyWords", "Interest rate"),
      QT_TRANSLATE_NOOP("KeyWords", "Simple interest"),
      QT_TRANSLATE_NOOP("KeyWords", "Divide by twelve"),
      QT_TRANSLATE_NOOP("KeyWords", "Present value"),
      QT_TRANSLATE_NOOP("KeyWords", "Declining-balance depreciation"),
      QT_TRANSLATE_NOOP("KeyWords", "Round"),
      QT_TRANSLATE_NOOP("KeyWords", "Future value"),
      QT_TRANSLATE_NOOP("KeyWords", "Straight-line depreciation"),
      QT_TRANSLATE_NOOP("KeyWords", "Payments at the beginning"),
      QT_TRANSLATE_NOOP("KeyWords", "Payment"),
      QT_TRANSLATE_NOOP("KeyWords", "Sum-of-the-years'-digits depreciation"),
      QT_TRANSLATE_NOOP("KeyWords", "Payments at the end"),
      QT_TRANSLATE_NOOP("KeyWords", "Y to the power X"),
      QT_TRANSLATE_NOOP("KeyWords", "Square root"),
      QT_TRANSLATE_NOOP("KeyWords", "Reciprocal"),
      QT_TRANSLATE_NOOP("KeyWords", "E to the power X"),
      QT_TRANSLATE_NOOP("KeyWords", "Percent of total"),
      QT_TRANSLATE_NOOP("KeyWords", "Natural logarithm"),
      QT_TRANSLATE_NOOP("KeyWords", "Delta percent"),
      QT_TRANSLATE_NOOP("KeyWords", "Fractional part"),
      QT_TRANSLATE_NOOP("KeyWords", "Percent"),
      QT_TRANSLATE_NOOP("KeyWords", "Integer part"),
      QT_TRANSLATE_NOOP("KeyWords", "Y estimate and correlation"),
      QT_TRANSLATE_NOOP("KeyWords", "X estimate and correlation"),
      QT_TRANSLATE_NOOP("KeyWords", "Sigma plus"),
      QT_TRANSLATE_NOOP("KeyWords", "Sigma minus"),
      QT_TRANSLATE_NOOP("KeyWords", "Enter exponent"),
      QT_TRANSLATE_NOOP("KeyWords", "Clear all registers"),
      QT_TRANSLATE_NOOP("KeyWords", "Exchange X and Y"),
      QT_TRANSLATE_NOOP("KeyWords", "Clear financial registers"),
      QT_TRANSLATE_NOOP("KeyWords", "Clear X"),
      QT_TRANSLATE_NOOP("KeyWords", "Clear statistics"),
      QT_TRANSLATE_NOOP("KeyWords", "Roll down"),
      QT_TRANSLATE_NOOP("KeyWords", "Change sign"),
      QT_TRANSLATE_NOOP("KeyWords", "Clear prefix"),
      QT_TRANSLATE_NOOP("KeyWords", "Factorial"),
      QT_TRANSLATE_NOOP("KeyWords", "Standard deviation"),
      QT_TRANSLATE_NOOP("KeyWords", "Store"),
      QT_TRANSLATE_NOOP("KeyWords", "Weighted mean"),
      QT_TRANSLATE_NOOP("KeyWords", "Recall"),
      QT_TRANSLATE_NOOP("KeyWords", "Mean"),
      QT_TRANSLATE_NOOP("KeyWords", "Top shift"),
      QT_TRANSLATE_NOOP("KeyWords", "Seven"),
      QT_TRANSLATE_NOOP("KeyWords", "Show seven decimals"),
      QT_TRANSLATE_NOOP("KeyWords", "Eight"),
      QT_TRANSLATE_NOOP("KeyWords", "Show eight decimals"),
      QT_TRANSLATE_NOOP("KeyWords", "Nine"),
      QT_TRANSLATE_NOOP("KeyWords", "Show nine decimals"),
      QT_TRANSLATE_NOOP("KeyWords", "Divide"),
      QT_TRANSLATE_NOOP("KeyWords", "Bottom shift"),
      QT_TRANSLATE_NOOP("KeyWords", "Four"),
      QT_TRANSLATE_NOOP("KeyWords", "Show four decimals"),
      QT_TRANSLATE_NOOP("KeyWords", "Five"),
      QT_TRANSLATE_NOOP("KeyWords", "Show five decimals"),
      QT_TRANSLATE_NOOP("KeyWords", "Six"),
      QT_TRANSLATE_NOOP("KeyWords", "Show six decimals"),
      QT_TRANSLATE_NOOP("KeyWords", "Times"),
      QT_TRANSLATE_NOOP("KeyWords", "One"),
      QT_TRANSLATE_NOOP("KeyWords", "Show one decimal"),
      QT_TRANSLATE_NOOP("KeyWords", "Two"),
      QT_TRANSLATE_NOOP("KeyWords", "Show two decimals"),
      QT_TRANSLATE_NOOP("KeyWords", "Three"),
      QT_TRANSLATE_NOOP("KeyWords", "Show three decimals"),
      QT_TRANSLATE_NOOP("KeyWords", "Minus"),
      QT_TRANSLATE_NOOP("KeyWords", "Zero"),
      QT_TRANSLATE_NOOP("KeyWords", "Decimal point"),
      QT_TRANSLATE_NOOP("KeyWords", "Tape separator"),
      QT_TRANSLATE_NOOP("KeyWords", "Plus"),
  };
  return words;
}

const std::vector<const char*>& markedErrorReasons() {
  static const std::vector<const char*> reasons{
      QT_TRANSLATE_NOOP("ErrorReasons", "cannot divide by zero"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the percentage is too large"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no change from a base of zero"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no share of a total of zero"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no such register"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the number of payments is not whole"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no loan balance to amortize"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no payment"),
      QT_TRANSLATE_NOOP("ErrorReasons", "more than a million payments"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no whole number of days, principal or rate"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no valid cost, salvage, life and year"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the year is beyond 32767"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the declining-balance factor is not whole"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the life is not a whole number of years"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the year lies beyond the life"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no valid cost, salvage, life, factor and year"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no periods or no interest rate"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no payment and no future value"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the number of periods is not whole"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no present and no future value"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no present value and no payment"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no interest rate solves these values"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no interest rate"),
      QT_TRANSLATE_NOOP("ErrorReasons", "too few values to count periods"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no number of periods solves these values"),
      QT_TRANSLATE_NOOP("ErrorReasons", "cannot take the root of a negative number"),
      QT_TRANSLATE_NOOP("ErrorReasons", "zero has no negative power"),
      QT_TRANSLATE_NOOP("ErrorReasons", "zero to the power zero is undefined"),
      QT_TRANSLATE_NOOP("ErrorReasons", "a negative base needs a whole exponent"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the power is out of range"),
      QT_TRANSLATE_NOOP("ErrorReasons", "zero has no reciprocal"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the factorial needs a whole number"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the factorial needs a number not below 0"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the factorial needs a number below 100"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the exponential is too large"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the logarithm needs a number above 0"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the logarithm is out of range"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no data points for a line"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the x values do not vary"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the y values do not vary"),
      QT_TRANSLATE_NOOP("ErrorReasons", "a flat line gives no x for a y"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the estimate is out of range"),
      QT_TRANSLATE_NOOP("ErrorReasons", "no data points to average"),
      QT_TRANSLATE_NOOP("ErrorReasons", "the weights sum to zero"),
      QT_TRANSLATE_NOOP("ErrorReasons", "a deviation needs two or more data points"),
  };
  return reasons;
}

}  // namespace zelk
