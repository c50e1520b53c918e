// SPDX-License-Identifier: MIT
// Key help rows: every key once, typed by what the keyboard lookup says,
// and the same facts in the text and man page forms.
#include "ui/text/key_help.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/keypad_table.h"

namespace zelk::test {
namespace {

// Checks the key help rows against keyForChar() and the keypad table, some rows against exact
// words, and the text and roff forms by counting and searching. The first test wants kKeyCount
// rows and no key number twice, so a missing key cannot hide behind a doubled one. The last test
// relies on the same count for lines and man page entries.
TEST(KeyHelp, EveryKeyOnceTypedByItsCharacter) {
  const std::vector<KeyHelpRow> rows = keyHelpRows();
  ASSERT_EQ(rows.size(), static_cast<size_t>(kKeyCount));
  std::set<int> seen;
  for (const KeyHelpRow& r : rows) {
    EXPECT_TRUE(seen.insert(r.key).second) << r.caption;
    EXPECT_FALSE(r.plain.empty()) << r.caption;
    if (r.typed == "Enter") {
      // "Enter" is a word here, not characters to press, so it is checked against the table's
      // carriage return and skips the lookup below.
      EXPECT_EQ(gPartsTable[r.key].KeyCharCode[0], '\r');
      continue;
    }
    // Every character the row names ("l or L") presses this very key.
    std::string rest = r.typed;
    // Cuts out the joining words, so "l or L" becomes "lL" and both letters are looked up.
    for (size_t at; (at = rest.find(" or ")) != std::string::npos;) rest.replace(at, 4, "");
    for (char c : rest) EXPECT_EQ(keyForChar(c), r.key) << "'" << c << "' for " << r.plain;
  }
  EXPECT_EQ(rows.front().plain, "Number of periods") << "reading order starts top left";
}

// Empty strings are compared too: a key without a shifted function must leave that text empty.
struct Expected {
  const char* typed;
  const char* caption;
  const char* top;
  const char* bottom;
};

TEST(KeyHelp, ShiftedFunctionsCarryTheirCaptions) {
  const Expected cases[] = {
      {"n", "n", "Amortization (AMORT)", "Times twelve (12x)"},
      {"e", "\u03A3+", "", "Sigma minus (\u03A3\u2212)"},
      {"7", "7", "Show seven decimals", ""},
      {"w", "X\u2194Y", "", "Clear financial registers (FIN)"},
      {"l or L", "%T", "", "Natural logarithm (LN)"},
  };
  const std::vector<KeyHelpRow> rows = keyHelpRows();
  for (const Expected& e : cases) {
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&](const KeyHelpRow& r) { return r.typed == e.typed; });
    // Stops the test before an end iterator could be dereferenced.
    ASSERT_NE(it, rows.end()) << e.typed;
    EXPECT_EQ(it->caption, e.caption) << e.typed;
    EXPECT_EQ(it->top, e.top) << e.typed;
    EXPECT_EQ(it->bottom, e.bottom) << e.typed;
  }
}

TEST(KeyHelp, TextAndManPageListEveryKey) {
  const std::string text = keyHelpText();
  const std::string roff = keyHelpRoff();
  size_t lines = 0, entries = 0;
  for (char c : text) lines += c == '\n';
  // In the man macros .TP starts a tagged paragraph, one for each key.
  for (size_t at = roff.find(".TP\n"); at != std::string::npos; at = roff.find(".TP\n", at + 1)) {
    ++entries;
  }
  EXPECT_EQ(lines, static_cast<size_t>(kKeyCount));
  EXPECT_EQ(entries, static_cast<size_t>(kKeyCount));
  for (char c : roff) EXPECT_EQ(c & 0x80, 0) << "the man page stays ASCII";
  // Roff may print a bare - as a hyphen, while \- gives a minus.
  EXPECT_NE(roff.find(".B \\-\nMinus."), std::string::npos) << "a minus is escaped for roff";
  EXPECT_NE(text.find("newline   Enter; BOT: Last X"), std::string::npos) << text;
}

}  // namespace
}  // namespace zelk::test
