// SPDX-License-Identifier: MIT
// Naming a key press from the keypad table's captions.
#include "ui/calculator/step_name.h"

#include <string_view>

#include "engine/calculator.h"
#include "engine/function_codes.h"
#include "engine/keypad_table.h"
#include "ui/text/caption_text.h"

namespace zelk {

namespace {

// Captions are padded with blanks to centre them on the key.
std::string_view trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  // A caption of blanks alone counts as empty, which is what makes shiftedName fall back to its
  // words.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string plainName(const gCalcPart& key) { return centreCaptionText(trimmed(key.CtrKeyCapStr)); }

std::string shiftedName(const gCalcPart& key, uint16_t code, const char* caption, const char* words,
                        const char* shift) {
  if (code == 0) return std::string(shift) + " " + plainName(key);
  const std::string_view cap = trimmed(caption);
  if (cap.empty()) return words;  // the decimals chosen with TOP and a digit
  return sideCaptionText(cap);
}

}  // namespace

KeyRole keyRoleFor(const Calculator& calc, int16_t key) {
  if (key < 0 || key >= kKeyCount) return KeyRole::Plain;
  const gCalcPart& k = gPartsTable[key];
  // Tested before the prompt and the shifts, so a shift key pressed while the other shift is
  // pending keeps its own name.
  if (k.KeyFunctCode == code::kTopShift || k.KeyFunctCode == code::kBotShift) return KeyRole::Plain;
  const DispatchState& d = calc.dispatch;
  if (d.gPromptFlag != 0) {
    // An open prompt outranks a pending shift: a key without a prompt value is Plain here even
    // with a shift set.
    if (k.KeyPromptValue == 0) return KeyRole::Plain;
    return d.gCurrPromptFunct == code::kRcl ? KeyRole::Recall : KeyRole::Store;
  }
  if (d.gTopShift != 0) return KeyRole::Top;
  if (d.gBotShift != 0) return KeyRole::Bottom;
  return KeyRole::Plain;
}

// Works from the key and the role alone, so a role taken with keyRoleFor before the press can
// still be named after the press has changed the calculator's state.
std::string keyStepName(int16_t key, KeyRole role) {
  // A key outside the table has no name, although keyRoleFor gives it the role Plain.
  if (key < 0 || key >= kKeyCount) return {};
  const gCalcPart& k = gPartsTable[key];
  switch (role) {
    case KeyRole::Plain: break;
    case KeyRole::Top:
      return shiftedName(k, k.TopKeyFunctCode, k.TopKeyCapStr, k.keyNames.top, "TOP");
    case KeyRole::Bottom:
      return shiftedName(k, k.BotKeyFunctCode, k.BotKeyCapStr, k.keyNames.bot, "BOT");
    case KeyRole::Store: return "STO " + plainName(k);
    case KeyRole::Recall: return "RCL " + plainName(k);
  }
  return plainName(k);
}

}  // namespace zelk
