// SPDX-License-Identifier: MIT
// Key help rows from the keypad table.
#include "ui/text/key_help.h"

#include <algorithm>

#include "engine/keypad_table.h"
#include "ui/text/caption_text.h"
#include "ui/text/engine_words.h"
#include "ui/text/ui_text.h"

namespace zelk {

namespace {

std::string trimmed(const char* text) {
  std::string s(text);
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// "Amortization (AMORT)", or the words alone where the caption says nothing more.
std::string shifted(const char* caption, const char* words) {
  const std::string c = sideCaptionText(trimmed(caption));
  if (words[0] == '\0') return {};
  if (c.empty() || c == words) return keyWords(words);
  return fillArgs(uiText("KeyHelp", "%1 (%2)"), {keyWords(words), c});
}

bool isAscii(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return (c & 0x80) == 0; });
}

std::string roffEscaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '-') {
      out += "\\-";
    } else if (c == '\\') {
      out += "\\e";
    } else {
      out += c;
    }
  }
  return out;
}

// The keypad's rows top to bottom, each left to right, whatever the
// table's own order.
std::vector<int> keysInReadingOrder() {
  std::vector<int> keys(kKeyCount);
  for (int k = 0; k < kKeyCount; ++k) keys[static_cast<size_t>(k)] = k;
  std::stable_sort(keys.begin(), keys.end(), [](int a, int b) {
    const KeyRect& ra = gPartsTable[a].KeyCapRect;
    const KeyRect& rb = gPartsTable[b].KeyCapRect;
    return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
  });
  return keys;
}

}  // namespace

std::vector<KeyHelpRow> keyHelpRows() {
  std::vector<KeyHelpRow> rows;
  for (int k : keysInReadingOrder()) {
    const gCalcPart& part = gPartsTable[k];
    KeyHelpRow row;
    row.key = k;
    row.caption = centreCaptionText(part.CtrKeyCapStr);
    const char c = part.KeyCharCode[0];
    if (c == '\r') {
      row.typed = uiText("KeyHelp", "Enter");
      row.batch = "newline";
    } else {
      row.typed = std::string(1, c);
      row.batch = row.typed;
      if (keyForChar(static_cast<char>(c + ('a' - 'A'))) == k && c >= 'A' && c <= 'Z') {
        const std::string lower(1, static_cast<char>(c + ('a' - 'A')));
        const std::string upper(1, c);
        row.typed = fillArgs(uiText("KeyHelp", "%1 or %2"), {lower, upper});
        row.batch = lower;
        row.batch.append(" or ").append(upper);
      }
    }
    row.plain = keyWords(part.keyNames.plain);
    row.top = shifted(part.TopKeyCapStr, part.keyNames.top);
    row.bottom = shifted(part.BotKeyCapStr, part.keyNames.bot);
    row.topWords = keyWords(part.keyNames.top);
    row.bottomWords = keyWords(part.keyNames.bot);
    rows.push_back(row);
  }
  return rows;
}

std::string keyHelpText() {
  std::string out;
  for (const KeyHelpRow& r : keyHelpRows()) {
    std::string line = r.batch;
    line.resize(std::max<size_t>(line.size() + 1, 10), ' ');
    line += r.plain;
    if (!r.top.empty()) line += "; TOP: " + r.top;
    if (!r.bottom.empty()) line += "; BOT: " + r.bottom;
    out += line + "\n";
  }
  return out;
}

std::string keyHelpRoff() {
  // Man pages stay ASCII: a caption with a sign of its own is left to the words.
  auto ascii = [](const std::string& withCaption, const std::string& words) {
    return isAscii(withCaption) ? withCaption : words;
  };
  std::string out;
  for (const KeyHelpRow& r : keyHelpRows()) {
    out += ".TP\n.B " + roffEscaped(r.typed) + "\n";
    std::string text = r.plain;
    if (isAscii(r.caption) && r.caption != r.plain && r.caption != r.typed) {
      text += " (" + r.caption + ")";
    }
    if (!r.top.empty()) text += "; TOP: " + ascii(r.top, r.topWords);
    if (!r.bottom.empty()) text += "; BOT: " + ascii(r.bottom, r.bottomWords);
    out += roffEscaped(text) + ".\n";
  }
  return out;
}

std::string stackPrimer() {
  // The keys typed in the example are the calculator's own and stay as
  // they are in every language.
  return uiText("KeyHelp",
                "Zelk works in reverse Polish notation: numbers first, then what to do with "
                "them. Four registers hold the stack: X, shown on the display, then Y, Z and T "
                "above it. Enter copies X into Y, so the next number you type goes into X beside "
                "it; an operation such as + or x takes X and Y and leaves its result in X, and the "
                "stack drops. LAST X keeps the X an operation used.\n\n"
                "A worked example: a 30-year loan of 200,000 at 6.5 % a year, paid monthly.\n"
                "  30 BOT n      360 monthly periods into n (BOT n is times twelve)\n"
                "  6.5 BOT i     0.54 % a month into i (BOT i is divide by twelve)\n"
                "  200000 PV     the loan into PV\n"
                "  PMT           solves the payment: 1,264.14 a month\n"
                "Typed on the keyboard: 30bn 6.5bi 200000v p\n\n"
                "Which way the money goes: the PV, PMT and i keys solve with PV and PMT as "
                "amounts and FV with its sign. PV is money received now and the payments are "
                "paid; a positive FV is paid with the payments, a negative FV is received against "
                "them. A balloon "
                "loan of 200,000 over 60 months at 0.5 % a month, with 100,000 still to pay at "
                "the end, so FV is 100000:\n"
                "  60 n  0.5 i  200000 PV  100000 FV\n"
                "  PMT           solves the payment: -2,433.28 a month\n"
                "Typed on the keyboard: 60n .5i 200000v 100000f p\n"
                "People coming from spreadsheets expect the other convention, where the sign "
                "says which way the money goes, and type the balloon as -100000. Here that FV is "
                "money received at the end, and PMT gives -5,299.84, the payment on 200,000 and "
                "100,000 both received. View > Cash-Flow Diagram draws the flows as the keys "
                "compute them.\n");
}

}  // namespace zelk
