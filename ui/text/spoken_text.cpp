// SPDX-License-Identifier: MIT
// Key descriptions and error explanations.
#include "ui/text/spoken_text.h"

#include "engine/calculator.h"
#include "engine/keypad_table.h"
#include "ui/text/engine_words.h"
#include "ui/text/ui_text.h"

namespace zelk {

// Composes phrases from the keypad table and the display state, translating each pattern with
// uiText before fillArgs puts the values in, so word order stays with the translation. The key
// must be a valid index into gPartsTable.
std::string keyDescription(int key) {
  const KeyNameSet& words = gPartsTable[key].keyNames;
  // TOP and BOT are the keys' own captions and stay as they are.
  std::string text;
  if (words.top[0] != '\0') {
    text += fillArgs(uiText("SpokenText", "TOP: %1."), {keyWords(words.top)}) + " ";
  }
  if (words.bot[0] != '\0') {
    text += fillArgs(uiText("SpokenText", "BOT: %1."), {keyWords(words.bot)}) + " ";
  }
  const char c = gPartsTable[key].KeyCharCode[0];
  // A carriage return would show nothing, so it is named in words; other codes stand as the
  // character itself.
  const std::string typed = c == '\r' ? uiText("SpokenText", "Enter") : std::string(1, c);
  return text + fillArgs(uiText("SpokenText", "Key: %1"), {typed});
}

std::string errorExplanation(const Calculator& calc) {
  const DisplayState& d = calc.display;
  // A message with error number 0 is no error and gives an empty string.
  if (d.gMsgActive == 0 || d.lastErrorNumber == 0) return {};
  const std::string number = std::to_string(d.lastErrorNumber);
  if (d.lastErrorReason != nullptr && d.lastErrorReason[0] != '\0') {
    return fillArgs(uiText("SpokenText", "Error %1: %2"), {number, errorReason(d.lastErrorReason)});
  }
  return fillArgs(uiText("SpokenText", "Error %1"), {number});
}

}  // namespace zelk
