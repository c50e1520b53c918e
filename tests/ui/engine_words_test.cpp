// SPDX-License-Identifier: MIT
// The engine's words reach the translation tools, and the window's texts
// composed below Qt follow an installed translator while zelk-batch's stay
// English.
#include "ui/engine_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/keypad_table.h"
#include "support/calc_fixture.h"
#include "ui/key_help.h"
#include "ui/spoken_text.h"
#include "ui/ui_text.h"

namespace zelk::test {
namespace {

// Checks that words the engine keeps as C strings are in the lists marked for translation, and
// that texts built from them pass through an installed translator. The first tests walk the keypad
// table and the engine's source files and look words up by content, since equal literals need not
// share an address. The others install a translator that wraps its input in angle brackets, so the
// expected strings show which parts were translated and how the calls nest.
bool marked(const std::vector<const char*>& list, const char* text) {
  return std::any_of(list.begin(), list.end(),
                     [text](const char* m) { return std::strcmp(m, text) == 0; });
}

TEST(EngineWords, EveryWordOfTheKeypadTableIsMarked) {
  for (int k = 0; k < kKeyCount; ++k) {
    const KeyNameSet& words = gPartsTable[k].KeyNames;
    for (const char* w : {words.Plain, words.Top, words.Bot}) {
      // A key without a plain, top or bottom word holds an empty string there, and that needs no
      // mark.
      if (w[0] != '\0') {
        EXPECT_TRUE(marked(markedKeyWords(), w)) << w;
      }
    }
  }
}

// The reasons are literals at each DISPLAYERRMSG in the engine's sources,
// possibly split over several adjacent literals.
TEST(EngineWords, EveryErrorReasonInTheSourcesIsMarked) {
  const std::filesystem::path root = std::filesystem::path(ZELK_TEST_DATA_DIR) / ".." / "..";
  // Group 1 takes the whole run of adjacent literals in the third argument. The repeated group
  // inside it is non-capturing, as a repeated capture would keep just its last piece.
  const std::regex call(R"re(DISPLAYERRMSG\(\s*\w+\s*,\s*[\w:]+\s*,\s*((?:"[^"]*"\s*)+)\))re");
  const std::regex literal(R"re("([^"]*)")re");
  int found = 0;
  for (const char* folder : {"engine", "finance", "mathstat", "keys"}) {
    for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
      if (entry.path().extension() != ".cpp") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m) {
        std::string reason;
        // A named copy, because the inner iterator keeps positions in this string while it walks
        // the pieces.
        const std::string parts = (*m)[1];
        for (std::sregex_iterator p(parts.begin(), parts.end(), literal); p != end; ++p) {
          reason += (*p)[1];
        }
        ++found;
        EXPECT_TRUE(marked(markedErrorReasons(), reason.c_str()))
            << reason << " in " << entry.path();
      }
    }
  }
  EXPECT_GT(found, 20) << "the sources were not found or their calls changed shape";
}

std::string bracketed(const char*, const char* source) { return std::string("<") + source + ">"; }

class Translated : public CalcTest {
 protected:
  Translated() { setTextTranslator(bracketed); }
  // The translator is set through a free function and would outlive the fixture, so it is taken
  // out before the next test.
  ~Translated() override { setTextTranslator(nullptr); }
};

TEST_F(Translated, HelpRowsTranslateWordsButKeepCaptionsAndBatchNames) {
  const std::vector<KeyHelpRow> rows = keyHelpRows();
  auto row = [&rows](const char* batch) {
    return *std::find_if(rows.begin(), rows.end(),
                         [batch](const KeyHelpRow& r) { return r.batch == batch; });
  };
  EXPECT_EQ(row("n").plain, "<Number of periods>");
  // The inner word is translated first, then the composed text with its (AMORT) as a whole, hence
  // two pairs of brackets.
  EXPECT_EQ(row("n").top, "<<Amortization> (AMORT)>");
  EXPECT_EQ(row("n").caption, "n");
  EXPECT_EQ(row("l or L").typed, "<l or L>");
  EXPECT_EQ(row("newline").typed, "<Enter>");
  EXPECT_EQ(stackPrimer().front(), '<');
}

TEST_F(Translated, ScreenReaderTextsTranslateWordsAroundNumbersAndCaptions) {
  const int n = keyForChar('n');
  EXPECT_EQ(keyDescription(n), "<TOP: <Amortization>.> <BOT: <Times twelve>.> <Key: n>");
  press("1\n0/");
  ASSERT_TRUE(errorShown());
  EXPECT_EQ(errorExplanation(calc),
            "<Error " + std::to_string(errorNumber()) + ": <cannot divide by zero>>");
}

}  // namespace
}  // namespace zelk::test
