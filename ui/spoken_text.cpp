// Key descriptions and error explanations.
#include "ui/spoken_text.h"

#include "engine/calculator.h"
#include "engine/keypad_table.h"

namespace zelk {

std::string keyDescription(int key) {
  const KeyNameSet& words = gPartsTable[key].KeyNames;
  std::string text;
  if (words.Top[0] != '\0') text += std::string("TOP: ") + words.Top + ". ";
  if (words.Bot[0] != '\0') text += std::string("BOT: ") + words.Bot + ". ";
  const char c = gPartsTable[key].KeyCharCode[0];
  text += "Key: ";
  if (c == '\r') {
    text += "Enter";
  } else {
    text += c;
  }
  return text;
}

std::string errorExplanation(const Calculator& calc) {
  const DisplayState& d = calc.display;
  if (d.gMsgActive == 0 || d.lastErrorNumber == 0) return {};
  std::string text = "Error " + std::to_string(d.lastErrorNumber);
  if (d.lastErrorReason != nullptr && d.lastErrorReason[0] != '\0') {
    text += ": ";
    text += d.lastErrorReason;
  }
  return text;
}

}  // namespace zelk
