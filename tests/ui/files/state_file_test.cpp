// SPDX-License-Identifier: MIT
// The kept state: every field round-trips, every kind of bad file is
// refused without touching the calculator, and a save of it never tears.
#include "ui/files/state_file.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "support/calc_fixture.h"
#include "support/documented_bond.h"
#include "support/row_names.h"
#include "support/temp_folder.h"
#include "ui/files/atomic_file.h"

namespace zelk::test {
namespace {

// Checks how the calculator's state becomes JSON text and comes back, and how that text survives
// on disk. The parsing tests serialize a state, in many cases edit the text into an older version
// or a broken file, and parse it again: registers and settings land in the calculator passed in,
// while tape, cash flows and bond come back in the result. A refused text must leave that
// calculator as it was. The disk tests fork writers, then kill them or read while they write, and
// accept only whole texts.
std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class StateFileTest : public CalcTest {
 protected:
  TempFolder folder{"state-test"};
  std::string dir = folder.dir;
  std::string path = dir + "/state.json";
};

// Plain == would call -0.0 and 0.0 equal and a NaN different from itself. Comparing bytes tells
// the zeros apart, while two NaNs match whatever their payload.
bool sameBits(double a, double b) {
  if (std::isnan(a)) return std::isnan(b);
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(StateFileTest, EveryFieldRoundTrips) {
  // Values easily lost on the way through decimal text: negative zero, the smallest subnormals,
  // the largest double, infinities, NaN, and fractions such as 0.1 that need enough digits to come
  // back bit for bit.
  const double values[] = {-0.0,
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::denorm_min() * 3,
                           std::numeric_limits<double>::max(),
                           HUGE_VAL,
                           -HUGE_VAL,
                           std::nan(""),
                           0.1,
                           1.0 / 3,
                           1e300,
                           -123456789.0625,
                           4.9406564584124654e-324};
  const int n = sizeof values / sizeof values[0];
  int k = 0;
  // k runs on from one array to the next, so the twelve values are spread over stack, last X, data
  // and finance registers. They start again after the twelfth: k = 12 gives -0.0 once more.
  for (gDataReg& r : calc.regs.gStackRegs) r.gRegister = values[k++ % n];
  calc.regs.gLastXReg.gRegister = values[k++ % n];
  for (gDataReg& r : calc.regs.gDataRegs) r.gRegister = values[k++ % n];
  for (gDataReg& r : calc.regs.gFinRegs) r.gRegister = values[k++ % n];
  press("bft7");  // BEG, seven decimals
  // Line ends and a three-byte character, the euro sign, must come through the JSON text
  // unchanged.
  const std::string tape = "          0.00\r\n12.5\r\n\xe2\x82\xac 10\r\n";

  const std::string text = serializeState(calc, tape);
  Calculator back;
  const LoadResult r = parseState(text, back);
  ASSERT_EQ(r.status, LoadStatus::Loaded) << r.reason;
  EXPECT_EQ(r.tapeText, tape);
  for (int i = 0; i < kStackSize; ++i)
    EXPECT_TRUE(sameBits(back.regs.gStackRegs[i].gRegister, calc.regs.gStackRegs[i].gRegister));
  EXPECT_TRUE(sameBits(back.regs.gLastXReg.gRegister, calc.regs.gLastXReg.gRegister));
  for (int i = 0; i < kDataRegCount; ++i)
    EXPECT_TRUE(sameBits(back.regs.gDataRegs[i].gRegister, calc.regs.gDataRegs[i].gRegister)) << i;
  for (int i = 0; i < kFinRegCount; ++i)
    EXPECT_TRUE(sameBits(back.regs.gFinRegs[i].gRegister, calc.regs.gFinRegs[i].gRegister)) << i;
  EXPECT_EQ(back.finance.gBegEndFlag, 1);
  EXPECT_EQ(back.display.wDecPlaces, 7);
  EXPECT_STREQ(back.display.wFormat, "%#14.7lf");
  EXPECT_EQ(back.entry.gStackLiftEnabled, 1);
}

TEST_F(StateFileTest, TextThatIsNotUtf8IsKeptReadable) {
  const LoadResult r = parseState(serializeState(calc, "12\xff\xfe"), calc);
  ASSERT_EQ(r.status, LoadStatus::Loaded) << r.reason;
  // The bytes ff and fe occur in no valid UTF-8 text. What becomes of them is left open here; the
  // text before them must be kept.
  EXPECT_EQ(r.tapeText.substr(0, 2), "12");
}

struct BadCase {
  const char* name;
  std::string text;
};

// The name and the size only: one text is 32 kB.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name << " (" << c.text.size() << " bytes)";
}

// Changes the first match of a piece in an otherwise good state, so a case differs from a loadable
// file in that one place. The piece must match the written text down to its spaces.
std::string validWith(const std::string& from, const std::string& to) {
  Calculator c;
  std::string s = serializeState(c, "0.00");
  const size_t at = s.find(from);
  if (at == std::string::npos) return "from-not-found";
  return s.replace(at, from.size(), to);
}

class BadStateFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadStateFile, IsRefusedAndChangesNothing) {
  HeadlessFrontEnd fe;
  Calculator calc;
  fe.attach(calc);
  // Gives the calculator something to lose: if parseState stored values before it found the text
  // bad, the two snapshots would differ.
  pressKeys(calc, "42m5 7");
  const Snapshot before(calc, fe);
  const LoadResult r = parseState(GetParam().text, calc);
  EXPECT_EQ(r.status, LoadStatus::Bad) << GetParam().name;
  EXPECT_FALSE(r.reason.empty());
  EXPECT_TRUE(Snapshot(calc, fe) == before) << GetParam().name;
}

// The register cases take a 0 from the list or add one, giving 19 or 21 where 20 are wanted.
// Decimals of 0 and of 10 are both refused, and so is a finite number in quotes. The version
// pieces name version 3 outright, so a new format number needs them changed too.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadStateFile,
    ::testing::Values(
        BadCase{"empty", ""}, BadCase{"not json", "hello"},
        BadCase{"truncated", validWith("\"tape\"", "").substr(0, 60)}, BadCase{"array", "[1,2,3]"},
        BadCase{"other format", validWith("zelk-state", "something-else")},
        BadCase{"newer version", validWith("\"version\": 3", "\"version\": 4")},
        BadCase{"no version", validWith("\"version\": 3", "\"versio\": 3")},
        BadCase{"decimals 0", validWith("\"decimals\": 2", "\"decimals\": 0")},
        BadCase{"decimals 10", validWith("\"decimals\": 2", "\"decimals\": 10")},
        BadCase{"decimals text", validWith("\"decimals\": 2", "\"decimals\": \"2\"")},
        BadCase{"19 registers", validWith("\"regs\": [0, ", "\"regs\": [")},
        BadCase{"21 registers", validWith("\"regs\": [0, ", "\"regs\": [0, 0, ")},
        BadCase{"word for number", validWith("\"lastx\": 0", "\"lastx\": \"zero\"")},
        BadCase{"finite as text", validWith("\"lastx\": 0", "\"lastx\": \"12\"")},
        BadCase{"begin as number", validWith("\"begin\": false", "\"begin\": 0")},
        BadCase{"tape over limit",
                validWith("\"tape\": \"0.00\"", "\"tape\": \"" + std::string(32001, '1') + "\"")},
        BadCase{"no tape", validWith("\"tape\": \"0.00\"", "\"tap\": \"0.00\"")}),
    ByRowName());

TEST_F(StateFileTest, MissingFileStartsFresh) {
  EXPECT_EQ(loadStateFile(path, calc).status, LoadStatus::Missing);
}

// A save killed at any moment leaves the old state or the new one, whole.
TEST_F(StateFileTest, KilledSaveNeverTearsTheFile) {
  std::string error;
  const std::string oldState = serializeState(calc, std::string(20000, '1'));
  // A whole file has to stand there before the first kill, or a child stopped early would leave
  // nothing to compare.
  ASSERT_TRUE(writeFileAtomically(path, oldState, error));
  pressKeys(calc, "99m1");
  const std::string newState = serializeState(calc, std::string(30000, '2'));
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string e;
      // The child leaves this loop only by the kill, so it does not run on into the parent's part
      // of the test. Even rounds write the old state, odd rounds the new one.
      for (;;) writeFileAtomically(path, round % 2 ? newState : oldState, e);
    }
    // The wait grows from 200 µs in round 0 to 200 + 39 * 97 = 3983 µs in round 39, so the kill
    // falls at different points of a write.
    usleep(static_cast<useconds_t>(200 + round * 97));
    kill(child, SIGKILL);
    // Waits until the child has really ended; a rename still under way could otherwise change the
    // file during the read below.
    waitpid(child, nullptr, 0);
    const std::string now = readFile(path);
    // Both texts are accepted in each round, since a child killed before its first rename leaves
    // the file of the round before.
    EXPECT_TRUE(now == oldState || now == newState) << "round " << round << ": " << now.size();
  }
  Calculator back;
  EXPECT_EQ(loadStateFile(path, back).status, LoadStatus::Loaded);
}

TEST_F(StateFileTest, TwoWritersInTurnNeverTear) {
  const std::string a = serializeState(calc, std::string(25000, 'a'));
  pressKeys(calc, "5");
  const std::string b = serializeState(calc, std::string(25000, 'b'));
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      std::string e;
      for (int i = 0; i < 200; ++i) writeFileAtomically(path, w ? b : a, e);
      // _exit skips destructors and does not flush buffers copied from the parent, so the child
      // runs none of the fixture's clean-up, which belongs to the parent.
      _exit(0);
    }
  }
  for (int i = 0; i < 200; ++i) {
    const std::string now = readFile(path);
    // Empty is allowed because no file exists until one writer's first rename. A read that
    // overlaps a later rename goes on with the file it opened, so it still gets a whole text.
    EXPECT_TRUE(now.empty() || now == a || now == b) << now.size();
  }
  for (pid_t w : writers) waitpid(w, nullptr, 0);
  const std::string last = readFile(path);
  EXPECT_TRUE(last == a || last == b);
}

TEST_F(StateFileTest, BadFileIsSetAsideNeverOverwritten) {
  ASSERT_EQ(std::system(("echo first > '" + path + "'").c_str()), 0);
  EXPECT_EQ(setAsideBadFile(path), path + ".bad");
  ASSERT_EQ(std::system(("echo second > '" + path + "'").c_str()), 0);
  EXPECT_EQ(setAsideBadFile(path), path + ".bad.1");
  EXPECT_EQ(readFile(path + ".bad"), "first\n");
  EXPECT_EQ(readFile(path + ".bad.1"), "second\n");
}

TEST_F(StateFileTest, CashFlowWorksheetRoundTrips) {
  CashFlowSheet flows;
  flows.rows = {{-1000.25, 1}, {0.1, 99999}, {-0.0, 2}};
  flows.ratePercent = 7.125;
  for (const std::optional<double> reinvest :
       {std::optional<double>(), std::optional<double>(3.5)}) {
    flows.reinvestPercent = reinvest;
    Calculator back;
    const LoadResult r = parseState(serializeState(calc, "", flows), back);
    ASSERT_EQ(r.status, LoadStatus::Loaded) << r.reason;
    EXPECT_TRUE(r.flows == flows);
  }
}

TEST_F(StateFileTest, FirstVersionFileLoadsWithNoFlows) {
  press("12\n3.5");
  // Written as the first version did: no worksheets, version 1.
  std::string old = serializeState(calc, "12\r\n");
  for (const char* field : {"  \"flows\"", "  \"bond\""}) {
    const size_t at = old.find(field);
    ASSERT_NE(at, std::string::npos);
    // The field stands on a line of its own, so the cut runs from its two leading spaces through
    // the line end: the + 1 takes the newline along.
    old.erase(at, old.find('\n', at) + 1 - at);
  }
  const std::string version = "\"version\": " + std::to_string(kStateFormatVersion);
  old.replace(old.find(version), version.size(), "\"version\": 1");
  Calculator back;
  const LoadResult r = parseState(old, back);
  ASSERT_EQ(r.status, LoadStatus::Loaded) << r.reason;
  EXPECT_EQ(r.tapeText, "12\r\n");
  EXPECT_EQ(back.regs.gStackRegs[1].gRegister, calc.regs.gStackRegs[1].gRegister);
  EXPECT_TRUE(r.flows.rows.empty());
}

// The dated worksheet: the switch and every row's date (or none) come back,
// beside the counts it keeps while dated.
TEST_F(StateFileTest, DatedWorksheetRoundTrips) {
  CashFlowSheet flows;
  flows.rows = {{-10000, 1}, {2750, 3}, {4250, 1}};
  // A row may have no date, and the gap must keep its place so that the third date stays with the
  // third row.
  flows.dates = {Date{2008, 1, 1}, std::nullopt, Date{9999, 12, 31}};
  flows.ratePercent = 9;
  // With the switch off the dates are still written and must come back, so turning it on again
  // after a load finds them.
  for (const bool dated : {true, false}) {
    flows.dated = dated;
    Calculator back;
    const std::string text = serializeState(calc, "", flows);
    const LoadResult r = parseState(text, back);
    ASSERT_EQ(r.status, LoadStatus::Loaded) << r.reason;
    EXPECT_TRUE(r.flows == flows) << text;
    EXPECT_EQ(r.flows.rows[1].count, 3);
  }
}

// A file of version 2 had neither field: its worksheet loads undated.
TEST_F(StateFileTest, SecondVersionFileLoadsUndated) {
  CashFlowSheet flows;
  flows.rows = {{-5, 1}, {3, 4}};
  flows.ratePercent = 2;
  std::string text = serializeState(calc, "", flows);
  const std::string version = "\"version\": " + std::to_string(kStateFormatVersion);
  text.replace(text.find(version), version.size(), "\"version\": 2");
  // An undated sheet that never had a date is written as version 2 wrote it.
  ASSERT_EQ(text.find("dated"), std::string::npos) << text;
  Calculator back;
  const LoadResult r = parseState(text, back);
  ASSERT_EQ(r.status, LoadStatus::Loaded) << r.reason;
  EXPECT_TRUE(r.flows == flows);
  EXPECT_FALSE(r.flows.dated);
  EXPECT_TRUE(r.flows.dates.empty());
}

TEST_F(StateFileTest, BadDatesAreRefused) {
  CashFlowSheet flows;
  flows.rows = {{-5, 1}, {3, 1}};
  flows.dates = {Date{2024, 1, 5}, Date{2025, 1, 5}};
  flows.dated = true;
  const std::string good = serializeState(calc, "", flows);
  // 2023 is no leap year, so it has no 29 February. The third case adds null as a third entry for
  // two rows, which shows that an empty date counts towards the length too.
  const struct {
    const char* what;
    const char* from;
    const char* to;
  } cases[] = {
      {"not a day", "\"2025-01-05\"", "\"2023-02-29\""},
      {"not text", "\"2025-01-05\"", "20250105"},
      {"more dates than rows", "\"2025-01-05\"", "\"2025-01-05\", null"},
      {"switch not true or false", "\"dated\": true", "\"dated\": 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = good;
    ASSERT_NE(text.find(c.from), std::string::npos);
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    Calculator back;
    const LoadResult r = parseState(text, back);
    EXPECT_EQ(r.status, LoadStatus::Bad) << text;
    EXPECT_NE(r.reason.find("flows"), std::string::npos) << r.reason;
  }
}

TEST_F(StateFileTest, BadWorksheetIsRefusedAndChangesNothing) {
  CashFlowSheet flows;
  flows.rows = {{-5, 1}, {3, 1}};
  std::string text = serializeState(calc, "", flows);
  // CF0 counted twice cannot be a worksheet's.
  text.replace(text.find("[-5, 1]"), 7, "[-5, 2]");
  Calculator back;
  press("42");
  // A marker in the target's stack: a refused text must leave the 9 there.
  back.regs.gStackRegs[0].gRegister = 9;
  const LoadResult r = parseState(text, back);
  EXPECT_EQ(r.status, LoadStatus::Bad);
  EXPECT_NE(r.reason.find("flows"), std::string::npos) << r.reason;
  EXPECT_EQ(back.regs.gStackRegs[0].gRegister, 9);
}

TEST_F(StateFileTest, BondWorksheetRoundTrips) {
  BondSheet byPrice = documentedBond();
  byPrice.priceGiven = true;
  byPrice.given = 94.63436162132209;
  byPrice.frequency = 4;
  byPrice.basis = 4;
  byPrice.redemption = 102.5;
  BondSheet partly;  // only a maturity and cleared fields
  partly.maturity = Date{9999, 12, 31};
  // A cleared field is not the default redemption of 100, so loading must bring it back empty and
  // not fill the default in.
  partly.redemption.reset();
  partly.frequency = 1;
  partly.basis = 1;
  partly.priceGiven = true;
  const struct {
    const char* name;
    BondSheet bond;
  } cases[] = {{"default", BondSheet{}},
               {"yield", documentedBond()},
               {"price", byPrice},
               {"partly", partly}};
  for (const auto& c : cases) {
    Calculator back;
    const LoadResult r = parseState(serializeState(calc, "", CashFlowSheet{}, c.bond), back);
    ASSERT_EQ(r.status, LoadStatus::Loaded) << c.name << ": " << r.reason;
    EXPECT_TRUE(r.bond == c.bond) << c.name;
  }
  // Shows that == tells two different bonds apart, without which the checks above would prove
  // nothing.
  EXPECT_FALSE(byPrice == documentedBond());
}

TEST_F(StateFileTest, SecondVersionFileLoadsWithTheDefaultBond) {
  press("7\n");
  CashFlowSheet flows;
  flows.rows = {{-100, 1}, {110, 1}};
  // Written as the second version did: the cash flows but no bond.
  std::string old = serializeState(calc, "7\r\n", flows, documentedBond());
  const size_t bond = old.find("  \"bond\"");
  ASSERT_NE(bond, std::string::npos);
  old.erase(bond, old.find('\n', bond) + 1 - bond);
  // 12 is the length of the version piece, which names version 3 outright and has to follow a new
  // format number.
  old.replace(old.find("\"version\": 3"), 12, "\"version\": 2");
  Calculator back;
  const LoadResult r = parseState(old, back);
  ASSERT_EQ(r.status, LoadStatus::Loaded) << r.reason;
  EXPECT_TRUE(r.flows == flows);
  EXPECT_TRUE(r.bond == BondSheet{});
  EXPECT_EQ(r.bond.redemption, 100.0);
  EXPECT_EQ(r.bond.frequency, 2);
  EXPECT_EQ(back.regs.gStackRegs[0].gRegister, 7);
}

TEST_F(StateFileTest, BadBondIsRefusedAndChangesNothing) {
  const std::string good = serializeState(calc, "", CashFlowSheet{}, documentedBond());
  // Frequency 3 and 2.5 are refused, as are basis 5 and -1, one step outside the 0 and 4 that
  // load. 2008 is a leap year, but even then February ends on the 29th. The last case drops the
  // given field, without which the value could be a yield or a price.
  const struct {
    const char* from;
    const char* to;
  } cases[] = {
      {"\"frequency\": 2", "\"frequency\": 3"},
      {"\"frequency\": 2", "\"frequency\": 2.5"},
      {"\"basis\": 0", "\"basis\": 5"},
      {"\"basis\": 0", "\"basis\": -1"},
      {"\"2008-02-15\"", "\"2008-02-30\""},
      {"\"2017-11-15\"", "20171115"},
      {"\"given\": \"yield\"", "\"given\": \"both\""},
      {"\"coupon\": 5.75", "\"coupon\": \"x\""},
      {"\"value\": 6.5", "\"value\": true"},
      {"\"given\": \"yield\", ", ""},
  };
  for (const auto& c : cases) {
    std::string text = good;
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    Calculator back;
    back.regs.gStackRegs[0].gRegister = 9;
    const LoadResult r = parseState(text, back);
    EXPECT_EQ(r.status, LoadStatus::Bad) << c.to;
    EXPECT_NE(r.reason.find("bond"), std::string::npos) << r.reason;
    EXPECT_EQ(back.regs.gStackRegs[0].gRegister, 9) << c.to;
  }
}

}  // namespace
}  // namespace zelk::test
