// SPDX-License-Identifier: MIT
// The undo history: every kind of key taken back and given again with the
// calculator, the display and the tape exactly as they were, many steps
// back and forth, a new key dropping what could be redone, and the bound.
#include "ui/calculator/undo_history.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/keypad_table.h"
#include "keys/dispatcher.h"
#include "support/calc_fixture.h"
#include "support/row_names.h"

namespace zelk::test {
namespace {

Calculator& attached(HeadlessFrontEnd& fe, Calculator& calc) {
  fe.attach(calc);
  return calc;
}

struct Rig {
  explicit Rig(bool fullTape = false, int depth = UndoHistory::kDefaultDepth)
      : history(attached(fe, calc), fe.tape(), fe.edit(), depth) {
    if (fullTape) fillTape(fe);
  }
  // Presses keys through the history as the window would: '\n' is Ent,
  // a blank ends the number (Tab).
  void press(const std::string& keys) {
    for (char c : keys) {
      if (c == ' ') {
        history.endNumberEntry();
      } else {
        const int16_t key = c == '\n' ? 0 : keyForChar(c);
        ASSERT_GE(key, 0) << c;
        history.pressKey(key);
      }
    }
  }
  HeadlessFrontEnd fe;
  Calculator calc;
  UndoHistory history;
};

// What undo and redo must put back.
struct Seen {
  explicit Seen(Rig& r) : calc(r.calc), shown(r.fe.shownText()), tape(r.fe.edit().text()) {}
  Calculator calc;
  std::string shown;
  std::string tape;
};

void expectSeen(Rig& r, const Seen& want, const std::string& what) {
  const Seen now(r);
  EXPECT_TRUE(sameCalculatorState(now.calc, want.calc)) << what;
  EXPECT_EQ(now.shown, want.shown) << what;
  EXPECT_EQ(now.tape.size(), want.tape.size()) << what;
  const auto diff =
      std::mismatch(now.tape.begin(), now.tape.end(), want.tape.begin(), want.tape.end());
  const size_t at = static_cast<size_t>(diff.first - now.tape.begin());
  EXPECT_EQ(now.tape.substr(at, 40), want.tape.substr(at, 40))
      << what << ": tape differs at " << at;
}

enum class Act { Key, Backspace, Number, EndEntry };

struct StepCase {
  const char* name;
  const char* setup;
  Act act;
  // The keys of the step: one key, or a prefix (TOP, BOT, STO, RCL) with
  // the keys that complete it, which make one step.
  const char* keys;
  const char* stepName;
  bool fullTape;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  static const char* const kActs[] = {"key", "Backspace", "a number from outside", "end of entry"};
  *os << c.name << ": after " << shown(c.setup) << ", " << kActs[static_cast<int>(c.act)];
  if (c.act == Act::Key) *os << " keys " << shown(c.keys);
  *os << " undone as " << shown(c.stepName) << (c.fullTape ? " on a full tape" : "");
}

class UndoStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(UndoStep, UndoGivesBeforeAndRedoAfter) {
  const StepCase& c = GetParam();
  Rig r(c.fullTape);
  r.press(c.setup);
  const Seen before(r);
  switch (c.act) {
    case Act::Key: r.press(c.keys); break;
    case Act::Backspace: ASSERT_TRUE(r.history.backspace()); break;
    case Act::Number: ASSERT_TRUE(r.history.enterNumber(2.5)); break;
    case Act::EndEntry: ASSERT_TRUE(r.history.endNumberEntry()); break;
  }
  const Seen after(r);
  EXPECT_EQ(r.history.undoName(), c.stepName);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(r.history.undo());
    expectSeen(r, before, "after undo");
    EXPECT_EQ(r.history.redoName(), c.stepName);
    ASSERT_TRUE(r.history.redo());
    expectSeen(r, after, "after redo");
  }
  EXPECT_FALSE(r.history.redo());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndoStep,
    ::testing::Values(
        StepCase{"DigitLiftsStack", "5\n3+", Act::Key, "7", "7", false},
        StepCase{"DigitGoesOn", "12", Act::Key, "3", "3", false},
        StepCase{"PointStartsNumber", "4\n", Act::Key, ".", ".", false},
        StepCase{"Eex", "1.5", Act::Key, "x", "EEX", false},
        StepCase{"SignWhileTyping", "1.5x3", Act::Key, "h", "CHS", false},
        StepCase{"SignOfResult", "6\n3-", Act::Key, "h", "CHS", false},
        StepCase{"Enter", "12", Act::Key, "\n", "Ent", false},
        StepCase{"Plus", "2\n3", Act::Key, "+", "+", false},
        StepCase{"ClearX", "12\n34", Act::Key, "s", "CLX", false},
        StepCase{"ClearRegisters", "5m3 7m.2 9", Act::Key, "bx", "CLR", false},
        StepCase{"ClearFinancial", "1000v 5i ", Act::Key, "bw", "FIN", false},
        StepCase{"ClearStatistics", "3\n4e5\n6e", Act::Key, "bs", "CLS", false},
        StepCase{"StoreOpensPrompt", "42", Act::Key, "m", "STO", false},
        StepCase{"StoreDotRegister", "42", Act::Key, "m.7", "STO .7", false},
        StepCase{"Amortize", "30bn6.5bi200000v0fp12", Act::Key, "tn", "AMORT", false},
        StepCase{"StoreDigit", "42", Act::Key, "m3", "STO 3", false},
        StepCase{"RecallDigit", "42m3 s", Act::Key, "g3", "RCL 3", false},
        StepCase{"RecallFinancial", "1000v ", Act::Key, "gv", "RCL PV", false},
        StepCase{"SigmaPlus", "3\n4", Act::Key, "e", "\u03A3+", false},
        StepCase{"SigmaMinus", "3\n4e3\n4", Act::Key, "be", "\u03A3\u2212", false},
        StepCase{"FinancialStore", "360", Act::Key, "n", "n", false},
        StepCase{"FinancialSolve", "360n.5i100000v0f", Act::Key, "p", "PMT", false},
        StepCase{"Mean", "3\n4e5\n6e", Act::Key, "bg", "x\u0304", false},
        StepCase{"ErrorShown", "1\n0", Act::Key, "/", "\u00F7", false},
        StepCase{"KeyClearsError", "1\n0/", Act::Key, "5", "5", false},
        StepCase{"TopShift", "12", Act::Key, "t", "TOP", false},
        StepCase{"BotShift", "", Act::Key, "b", "BOT", false},
        StepCase{"DecimalsWithTop", "12", Act::Key, "t4", "Show four decimals", false},
        StepCase{"TopZeroDoesNothing", "", Act::Key, "t0", "TOP 0", false},
        StepCase{"Separator", "12", Act::Key, "u", "---", false},
        StepCase{"Backspace", "1.5x3", Act::Backspace, "", "Backspace", false},
        StepCase{"BackspaceWholeNumber", "5\n3+1", Act::Backspace, "", "Backspace", false},
        StepCase{"NumberFromOutside", "5\n3+", Act::Number, "", "Number", false},
        StepCase{"EndOfNumber", "12", Act::EndEntry, "", "End of number", false},
        StepCase{"FullTapeSeparator", "", Act::Key, "u", "---", true},
        StepCase{"FullTapeFirstDigit", "", Act::Key, "1", "1", true},
        StepCase{"FullTapeDigitDropsLine", "1234567890", Act::Key, "1", "1", true},
        StepCase{"FullTapeBackspacePutsBack", "1234567890", Act::Backspace, "", "Backspace", true}),
    ByRowName());

// A full tape drops lines as a number grows and puts them back as it
// shrinks; after undo or redo, Backspace must still put back exactly those.
TEST(UndoHistory, BackspaceOnFullTapeAfterUndoAndRedo) {
  const std::string digits = "1234567890";
  for (int undone = 0; undone < 10; ++undone) {
    for (int back = 1; undone + back <= 10; ++back) {
      for (bool redoFirst : {false, true}) {
        Rig r(true);
        r.press(digits);
        for (int k = 0; k < undone; ++k) r.history.undo();
        if (redoFirst && undone > 0) {
          r.history.undo();
          r.history.redo();
        }
        for (int k = 0; k < back; ++k) ASSERT_TRUE(r.history.backspace());
        Rig typed(true);
        typed.press(digits.substr(0, static_cast<size_t>(10 - undone - back)));
        expectSeen(r, Seen(typed),
                   std::to_string(undone) + " undone, " + std::to_string(back) + " taken back");
      }
    }
  }
}

// Undo step by step to the start and redo back to the end.
TEST(UndoHistory, ManyStepsBackAndForth) {
  Rig r;
  const std::string keys = "1250.75\n310.2+84.99+m3u15%-g3*2/\n.5+dsbx7h";
  // What each step left; a key that completes STO, RCL or BOT joins the
  // step of its prefix, so "m3", "g3" and "bx" are one step each.
  std::vector<Seen> seen{Seen(r)};
  for (char c : keys) {
    const int before = r.history.undoCount();
    r.press(std::string(1, c));
    if (r.history.undoCount() == before) seen.pop_back();
    seen.emplace_back(r);
  }
  const size_t steps = keys.size() - 3;
  ASSERT_EQ(r.history.undoCount(), static_cast<int>(steps));
  ASSERT_EQ(seen.size(), steps + 1);
  for (size_t k = steps; k-- > 0;) {
    ASSERT_TRUE(r.history.undo());
    expectSeen(r, seen[k], "undone to " + std::to_string(k));
  }
  EXPECT_FALSE(r.history.canUndo());
  EXPECT_FALSE(r.history.undo());
  for (size_t k = 1; k <= steps; ++k) {
    ASSERT_TRUE(r.history.redo());
    expectSeen(r, seen[k], "redone to " + std::to_string(k));
  }
  EXPECT_FALSE(r.history.canRedo());
}

TEST(UndoHistory, NewStepAfterUndoDropsRedo) {
  Rig r;
  r.press("12\n3+");
  r.history.undo();
  r.history.undo();
  const Seen undone(r);
  EXPECT_EQ(r.history.redoCount(), 2);
  r.press("4");
  EXPECT_FALSE(r.history.canRedo());
  EXPECT_EQ(r.history.redoName(), "");
  ASSERT_TRUE(r.history.undo());
  expectSeen(r, undone, "the new key undone");
  EXPECT_EQ(r.history.redoName(), "4");
  EXPECT_EQ(r.history.redoCount(), 1);
}

TEST(UndoHistory, KeepsTheNewestThousandSteps) {
  Rig r(true);
  const std::string keys = "12.5\n7+u";
  size_t memory = 0;
  for (int k = 0; k < 3000; ++k) {
    if (k == 2000) memory = r.history.memoryBytes();
    r.press(std::string(1, keys[static_cast<size_t>(k) % keys.size()]));
  }
  EXPECT_EQ(r.history.undoCount(), 1000);
  EXPECT_LE(r.history.memoryBytes(), memory + memory / 100) << "the memory stays bounded";
  for (int k = 0; k < 1000; ++k) ASSERT_TRUE(r.history.undo()) << k;
  EXPECT_FALSE(r.history.undo());
  // 3000 keys, 1000 kept: the oldest undone lands on the state after key 2000.
  Rig replay(true);
  for (int k = 0; k < 2000; ++k)
    replay.press(std::string(1, keys[static_cast<size_t>(k) % keys.size()]));
  expectSeen(r, Seen(replay), "after undoing all that is kept");
}

// The window wraps the Edit commands, which may change the tape anywhere.
TEST(UndoHistory, EditCommandAnywhereInTheTape) {
  Rig r;
  r.press("12\n34+u56");
  const Seen before(r);
  r.fe.edit().setSel(3, 12);
  r.history.record(
      "Cut", [&] { r.fe.tape().command(EditCommand::Cut); }, TapeScope::Anywhere);
  const Seen after(r);
  ASSERT_NE(before.tape, after.tape);
  EXPECT_EQ(r.history.undoName(), "Cut");
  ASSERT_TRUE(r.history.undo());
  expectSeen(r, before, "cut undone");
  ASSERT_TRUE(r.history.redo());
  expectSeen(r, after, "cut redone");
  r.press("7");  // typing goes on at the end of the edited tape
  EXPECT_EQ(r.fe.tapeLines().back(), "567");
}

// Someone typed into the tape outside any step: the recorded edits no
// longer fit it, so the history forgets them rather than garble it.
TEST(UndoHistory, TapeChangedOutsideForgetsTheSteps) {
  Rig r;
  r.press("12\n3+");
  r.fe.edit().setSel(0, 0);
  r.fe.edit().replaceSel("note\r\n");
  const Seen now(r);
  EXPECT_FALSE(r.history.canUndo());
  EXPECT_FALSE(r.history.undo());
  expectSeen(r, now, "nothing undone");
  r.press("4");
  ASSERT_TRUE(r.history.undo());
  expectSeen(r, now, "the key after it undone");
  EXPECT_FALSE(r.history.undo());
}

// A change of the calculator outside any step joins the newest step:
// undo takes both back and redo gives both, so nothing is lost.
TEST(UndoHistory, CalculatorChangedOutsideJoinsNewestStep) {
  Rig r;
  r.press("12");
  r.history.undo();
  const Seen before2(r);
  r.history.redo();
  endNumberEntry(r.calc);
  const Seen ended(r);
  ASSERT_TRUE(r.history.undo());
  expectSeen(r, before2, "undone");
  ASSERT_TRUE(r.history.redo());
  expectSeen(r, ended, "redone with the entry ended");
  EXPECT_EQ(r.calc.entry.gInputActive, 0);
}

TEST(UndoHistory, RefusedStepsRecordNothing) {
  Rig r;
  r.press("5m");
  EXPECT_FALSE(r.history.enterNumber(3)) << "a register prompt is open";
  EXPECT_FALSE(r.history.backspace());
  EXPECT_FALSE(r.history.endNumberEntry());
  r.history.pressKey(-1);
  r.history.pressKey(kKeyCount);
  EXPECT_EQ(r.history.undoCount(), 2);
  EXPECT_EQ(r.history.undoName(), "STO");
}

}  // namespace
}  // namespace zelk::test
