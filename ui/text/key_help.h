// SPDX-License-Identifier: MIT
// Help for every key, read off the keypad table: what each key does plain,
// after TOP and after BOT, and the character that types it. The Keys
// window, `zelk-batch --keys` and the man pages all print these rows, so
// they can never disagree.
#pragma once

#include <string>
#include <vector>

namespace zelk {

struct KeyHelpRow {
  int key = 0;                        // index in the keypad table
  std::string caption;                // the key's face, UTF-8 ("x⇄y" is "X↔Y")
  std::string typed;                  // what types it in the window ("Enter", "n", "l or L")
  std::string batch;                  // what presses it in zelk-batch ("newline", "n")
  std::string plain;                  // the plain function in words
  std::string top;                    // after TOP: words and caption, or empty
  std::string bottom;                 // after BOT: words and caption, or empty
  std::string topWords, bottomWords;  // the same in words alone
};

// Every key in the order of the keypad, row by row from the top left.
std::vector<KeyHelpRow> keyHelpRows();

// The rows as plain text, one key a line, for zelk-batch --keys.
std::string keyHelpText();

// The rows as a man page section body (roff, ASCII only).
std::string keyHelpRoff();

// How the stack works, with one worked example, in plain words.
std::string stackPrimer();

}  // namespace zelk
