// SPDX-License-Identifier: MIT
// The translator hook and the %n filler of ui_text.h.
#include "ui/text/ui_text.h"

#include <atomic>

namespace zelk {
namespace {
// Holds the one translator that every uiText call shares; while it is null, source texts pass
// through unchanged.
std::atomic<TextTranslator> gTranslator{nullptr};
}  // namespace

void setTextTranslator(TextTranslator translator) { gTranslator.store(translator); }

std::string uiText(const char* context, const char* source) {
  // Loaded once, so the null test and the call use the same pointer even if another thread
  // replaces it.
  const TextTranslator translator = gTranslator.load();
  return translator ? translator(context, source) : std::string(source);
}

std::string fillArgs(const std::string& pattern, std::initializer_list<std::string> args) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const bool marker =
        c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
    // Non-markers get args.size(), which fails the test below, so "%3" with two arguments is
    // copied as it stands.
    const size_t index = marker ? size_t(pattern[i + 1] - '1') : args.size();
    if (index < args.size()) {
      // Inserted text is not scanned again, so a "%1" inside an argument stays literal.
      out += *(args.begin() + index);
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace zelk
