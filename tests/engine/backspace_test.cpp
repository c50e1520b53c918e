// SPDX-License-Identifier: MIT
// Backspace while typing a number: taking characters back must leave the
// calculator, the display and the tape exactly as typing fewer keys does.
#include <algorithm>
#include <string>

#include "engine/number_entry.h"
#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

// A calculator with the headless front end; the full tape holds exactly
// as many characters as it can, so that typing drops its oldest lines.
struct Rig {
  explicit Rig(bool fullTape) {
    fe.attach(calc);
    if (fullTape) fillTape(fe);
  }
  // Declared before calc, so it is constructed first and destroyed last, and calc never outlives
  // the front end attached to it.
  HeadlessFrontEnd fe;
  Calculator calc;
};

// Compares the tape and its thumb position besides the calculator state, so a Backspace that
// restores the registers but leaves a stray tape line still fails.
void expectSame(Rig& a, Rig& b) {
  EXPECT_TRUE(sameCalculatorState(a.calc, b.calc));
  EXPECT_EQ(a.fe.shownText(), b.fe.shownText());
  // A full tape is long: on a difference, show where it starts.
  const std::string ta = a.fe.edit().text();
  const std::string tb = b.fe.edit().text();
  // Given both ends, mismatch stops at the shorter text, so the offset is valid for both substr
  // calls. If one tape is the beginning of the other, one substring is empty and the other shows
  // the surplus.
  const size_t at = std::mismatch(ta.begin(), ta.end(), tb.begin(), tb.end()).first - ta.begin();
  EXPECT_EQ(ta.size(), tb.size());
  EXPECT_EQ(ta.substr(at, 40), tb.substr(at, 40)) << "tapes differ from character " << at;
  EXPECT_EQ(a.fe.tape().currThumbPos(), b.fe.tape().currThumbPos());
}

// Each row holds two key sequences that must end alike. In TypingGoesOn, 5 Ent 3 + 12, one
// Backspace and 7 must equal 5 Ent 3 + 17.
struct BackspaceCase {
  const char* name;
  const char* typed;
  int backspaces;
  const char* then;  // typed after the backspaces
  const char* same;  // typed directly for the same result
  bool fullTape;
};

void PrintTo(const BackspaceCase& c, std::ostream* os) {
  *os << c.name << ": " << shown(c.typed) << ", " << c.backspaces << " Backspace, " << shown(c.then)
      << " is " << shown(c.same) << (c.fullTape ? " on a full tape" : "");
}

class Backspace : public ::testing::TestWithParam<BackspaceCase> {};

TEST_P(Backspace, MatchesTypingFewerKeys) {
  const BackspaceCase& c = GetParam();
  Rig taken(c.fullTape);
  Rig direct(c.fullTape);
  pressKeys(taken.calc, c.typed);
  // A refused Backspace stops the test here, before the comparison could report a confusing
  // difference.
  for (int k = 0; k < c.backspaces; ++k)
    ASSERT_TRUE(backspaceEntry(taken.calc)) << "backspace " << k;
  pressKeys(taken.calc, c.then);
  pressKeys(direct.calc, c.same);
  expectSame(taken, direct);
}

// Some rows undo more than a character. After 5 Ent 3 + the first digit lifts the 8, so taking
// back both digits must also restore the stack. A leading point types 0 and the point, hence two
// Backspaces. A second h cancels the first and leaves nothing to take back, so 12hh loses its 2;
// likewise a dropped fifteenth digit leaves the fourteenth to go. In AfterStoreNextSolves the 5
// moved the dispatcher's counter on, and it must return for p to act as if pressed right after v.
INSTANTIATE_TEST_SUITE_P(
    Cases, Backspace,
    ::testing::Values(
        BackspaceCase{"Digit", "12", 1, "", "1", false},
        BackspaceCase{"EveryDigit", "12", 2, "", "", false},
        BackspaceCase{"AfterEnterNoLift", "5\n12", 2, "", "5\n", false},
        BackspaceCase{"AfterResultUndoesLift", "5\n3+12", 2, "", "5\n3+", false},
        BackspaceCase{"TypingGoesOn", "5\n3+12", 1, "7", "5\n3+17", false},
        BackspaceCase{"DigitAfterPoint", "1.5", 1, "", "1.", false},
        BackspaceCase{"Point", "1.5", 2, "", "1", false},
        BackspaceCase{"LeadingPointKeepsItsZero", ".", 1, "", "0", false},
        BackspaceCase{"LeadingPointAll", ".", 2, "", "", false},
        BackspaceCase{"Eex", "1.5x", 1, "", "1.5", false},
        BackspaceCase{"ExponentDigit", "1.5x3", 1, "", "1.5x", false},
        BackspaceCase{"ExponentSign", "1.5x3h", 1, "", "1.5x3", false},
        BackspaceCase{"ExponentToMantissa", "1.5x3h", 3, "", "1.5", false},
        BackspaceCase{"Sign", "12h", 1, "", "12", false},
        BackspaceCase{"DigitAfterSign", "12h3", 1, "", "12h", false},
        BackspaceCase{"SignTwiceIsNoSign", "12hh", 1, "", "1", false},
        BackspaceCase{"FullDisplay", "12345678901234", 1, "", "1234567890123", false},
        BackspaceCase{"DroppedFifteenth", "123456789012345", 1, "", "1234567890123", false},
        BackspaceCase{"SignOnFullText", "12345678901234h", 1, "", "12345678901234", false},
        BackspaceCase{"DroppedAfterFullSign", "12345678901234h5", 1, "", "1234567890123", false},
        BackspaceCase{"NegativeZero", "0h0", 1, "", "0h", false},
        BackspaceCase{"AfterStoreNextSolves", "100v5", 1, "p", "100vp", false},
        BackspaceCase{"AfterErrorShowsIt", "1\n0/5", 1, "", "1\n0/", false},
        BackspaceCase{"DecimalsChosenWhileTyping", "12t3", 1, "", "1t3", false},
        BackspaceCase{"FullTapeEveryCharacter", "1234.5678", 9, "", "", true},
        BackspaceCase{"FullTapeSomeCharacters", "1234.5678h", 4, "", "1234.5", true},
        BackspaceCase{"FullTapeTypingGoesOn", "1234.5678", 3, "91", "1234.591", true}),
    ByRowName());

// With no number being typed Backspace changes nothing and says so.
class BackspaceRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(BackspaceRefused, ChangesNothing) {
  Rig rig(false);
  Rig same(false);
  pressKeys(rig.calc, GetParam());
  pressKeys(same.calc, GetParam());
  // Only this rig gets the Backspace, so any side effect of the refusal shows as a difference from
  // the other.
  EXPECT_FALSE(backspaceEntry(rig.calc));
  expectSame(rig, same);
}

// Either nothing was typed, or the entry has already ended, as by Ent, a blank or a refused
// division.
INSTANTIATE_TEST_SUITE_P(Cases, BackspaceRefused,
                         ::testing::Values("", "5\n", "12+", "12 ", "12m", "1\n0/"), ByKeyString());

TEST(BackspaceDisplay, ShowsTheShorterText) {
  Rig rig(false);
  pressKeys(rig.calc, "1.5x3");
  ASSERT_TRUE(backspaceEntry(rig.calc));
  EXPECT_EQ(rig.fe.shownText(), "         1.5E+");
  EXPECT_EQ(rig.fe.tapeLines().back(), "1.5E+");
  // An exponent without digits counts as 0, so X falls from 1500 back to the mantissa.
  EXPECT_EQ(X(rig.calc), 1.5);
  ASSERT_TRUE(backspaceEntry(rig.calc));
  // E and its plus sign go together in one Backspace, as x typed them together.
  EXPECT_EQ(rig.fe.tapeLines().back(), "1.5");
}

}  // namespace
}  // namespace zelk::test
