// SPDX-License-Identifier: MIT
// The engine's words reach the translation tools, and the window's texts
// composed below Qt follow an installed translator while zelk-batch's stay
// English.
#include "ui/text/engine_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/keypad_table.h"
#include "support/calc_fixture.h"
#include "ui/text/key_help.h"
#include "ui/text/spoken_text.h"
#include "ui/text/ui_text.h"

namespace zelk::test {
namespace {

// Looks up the keypad table's names and the sources' error reasons in the marked lists, then
// checks how translated texts are put together. The lookups go through marked(), with reasons
// gathered from .cpp files by reasonsIn(). The translation tests install bracketed(), so each pair
// of angle brackets in a result stands for one pass through the translator. Texts are compared
// with strcmp because equal literals need not share an address.
bool marked(const std::vector<const char*>& list, const char* text) {
  return std::any_of(list.begin(), list.end(),
                     [text](const char* m) { return std::strcmp(m, text) == 0; });
}

TEST(EngineWords, EveryWordOfTheKeypadTableIsMarked) {
  for (int k = 0; k < kKeyCount; ++k) {
    const KeyNameSet& words = gPartsTable[k].keyNames;
    for (const char* w : {words.plain, words.top, words.bot}) {
      if (w[0] != '\0') {
        EXPECT_TRUE(marked(markedKeyWords(), w)) << w;
      }
    }
  }
}

// The reasons given at each DISPLAYERRMSG(calc, code, "..." "...") in
// `source`: the third argument, one or more adjacent string literals.
std::vector<std::string> reasonsIn(const std::string& source) {
  std::vector<std::string> reasons;
  const std::string call = "DISPLAYERRMSG(";
  // The search resumes one character after the last match, so a call that yields no reason does
  // not hide later ones.
  for (size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
    size_t p = at + call.size();
    // Past the calculator and the error code.
    for (int commas = 0; commas < 2 && p < source.size(); ++p) {
      // After the second comma the loop's ++p leaves p at the third argument. A ')' or ';' met
      // earlier stops p there, and since that is no quote, nothing is collected.
      if (source[p] == ',') ++commas;
      if (source[p] == ')' || source[p] == ';') break;
    }
    std::string reason;
    bool any = false;
    // Joins adjacent literals as the compiler does: "no " "payment" becomes "no payment".
    while (p < source.size()) {
      while (p < source.size() && std::isspace(static_cast<unsigned char>(source[p]))) ++p;
      if (p >= source.size() || source[p] != '"') break;
      const size_t close = source.find('"', p + 1);
      if (close == std::string::npos) break;
      reason += source.substr(p + 1, close - p - 1);
      any = true;
      p = close + 1;
    }
    // The closing parenthesis must follow at once, so a literal that is only part of an
    // expression, as in "a" + b, is not taken for a whole reason.
    if (any && p < source.size() && source[p] == ')') reasons.push_back(reason);
  }
  return reasons;
}

TEST(EngineWords, EveryErrorReasonInTheSourcesIsMarked) {
  const std::filesystem::path root = std::filesystem::path(ZELK_TEST_DATA_DIR) / ".." / "..";
  // Tries the scanner on a small sample first: the split literal is joined, and the call that
  // passes the variable r adds nothing.
  EXPECT_EQ(reasonsIn(R"(DISPLAYERRMSG(calc, E_X, "no " "payment"); DISPLAYERRMSG(c, k, r);)"),
            std::vector<std::string>{"no payment"});
  int found = 0;
  for (const char* folder : {"engine", "finance", "mathstat", "keys"}) {
    // The iterator does not descend into subfolders, and it throws if the folder does not exist.
    for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
      if (entry.path().extension() != ".cpp") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      for (const std::string& reason : reasonsIn(text.str())) {
        ++found;
        EXPECT_TRUE(marked(markedErrorReasons(), reason.c_str()))
            << reason << " in " << entry.path();
      }
    }
  }
  // Without this count, a scan that matched no call would pass having checked nothing.
  EXPECT_GT(found, 20) << "the sources were not found or their calls changed shape";
}

std::string bracketed(const char*, const char* source) { return std::string("<") + source + ">"; }

class Translated : public CalcTest {
 protected:
  // GoogleTest builds a new fixture for each test, so the translator is removed even when an
  // ASSERT leaves the test early.
  Translated() { setTextTranslator(bracketed); }
  ~Translated() override { setTextTranslator(nullptr); }
};

TEST_F(Translated, HelpRowsTranslateWordsButKeepCaptionsAndBatchNames) {
  const std::vector<KeyHelpRow> rows = keyHelpRows();
  auto row = [&rows](const char* batch) {
    return *std::find_if(rows.begin(), rows.end(),
                         [batch](const KeyHelpRow& r) { return r.batch == batch; });
  };
  EXPECT_EQ(row("n").plain, "<Number of periods>");
  // Nested brackets show two passes: the word alone, then the text composed around it.
  EXPECT_EQ(row("n").top, "<<Amortization> (AMORT)>");
  EXPECT_EQ(row("n").caption, "n");
  EXPECT_EQ(row("l or L").typed, "<l or L>");
  EXPECT_EQ(row("newline").typed, "<Enter>");
  EXPECT_EQ(stackPrimer().front(), '<');
}

TEST_F(Translated, ScreenReaderTextsTranslateWordsAroundNumbersAndCaptions) {
  const int n = keyForChar('n');
  EXPECT_EQ(keyDescription(n), "<TOP: <Amortization>.> <BOT: <Times twelve>.> <Key: n>");
  // 1 Enter 0 divide raises the error; its number is then taken from the calculator, not fixed
  // here.
  press("1\n0/");
  ASSERT_TRUE(errorShown());
  EXPECT_EQ(errorExplanation(calc),
            "<Error " + std::to_string(errorNumber()) + ": <cannot divide by zero>>");
}

}  // namespace
}  // namespace zelk::test
