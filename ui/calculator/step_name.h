// SPDX-License-Identifier: MIT
// What an undo step is called in a menu: the function the pressed key ran,
// in the words of its caption ("CLX", "7", "CLR", "STO 3").
#pragma once

#include <cstdint>
#include <string>

namespace zelk {

struct Calculator;

// Which of its functions a key runs when pressed.
enum class KeyRole : uint8_t { Plain, Top, Bottom, Store, Recall };

// The role key `key` (0 to 38) would have if pressed now: a register
// digit while STO or RCL asks for one, else the function the pending shift
// picks. The shift keys are always themselves.
KeyRole keyRoleFor(const Calculator& calc, int16_t key);

// The name of what key `key` runs in `role`, as UTF-8 text: the caption
// with the key-cap glyphs as the signs they stand for; the shift and the
// key's own caption when the shift gives the key nothing to do ("TOP 0").
std::string keyStepName(int16_t key, KeyRole role);

}  // namespace zelk
