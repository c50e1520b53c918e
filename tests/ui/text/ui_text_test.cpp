// SPDX-License-Identifier: MIT
// The window's translator hook and the %n filler used by translated texts.
#include "ui/text/ui_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zelk {
namespace {

// Checks how numbered markers in a pattern are filled and how an installed translator changes what
// uiText returns. A percent sign that starts no usable marker stays as written, so in %%1 the
// first sign is kept and %1 is filled. The second test goes through install, use and removal in
// that order, since the translator stays set between calls.
TEST(FillArgs, ReplacesMarkersInAnyOrderAndLeavesOtherPercentSigns) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {"the amount of %1 is not a number: %2", "the amount of CF 3 is not a number: no digits"},
      {"%2, then %1", "no digits, then CF 3"},
      {"rate 5% of %1", "rate 5% of CF 3"},
      {"%1%2%1", "CF 3no digitsCF 3"},
      {"%3 stays", "%3 stays"},  // no third argument: left as written
      {"ends in %", "ends in %"},
      {"%0 and %%1", "%0 and %CF 3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fillArgs(c.pattern, {"CF 3", "no digits"}), c.expected) << c.pattern;
}

// Marks the context Test alone, so the unchanged result for Other shows that the context reaches
// the translator.
std::string shout(const char* context, const char* source) {
  return std::strcmp(context, "Test") == 0 ? std::string("<") + source + ">" : source;
}

TEST(UiText, EnglishUntilATranslatorIsInstalledAndAfterItIsRemoved) {
  EXPECT_EQ(uiText("Test", "Pay"), "Pay");
  setTextTranslator(shout);
  EXPECT_EQ(uiText("Test", "Pay"), "<Pay>");
  EXPECT_EQ(uiText("Other", "Pay"), "Pay");
  setTextTranslator(nullptr);
  EXPECT_EQ(uiText("Test", "Pay"), "Pay");
}

}  // namespace
}  // namespace zelk
