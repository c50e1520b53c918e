// SPDX-License-Identifier: MIT
// Replacing a file whole: a reader sees the old content or the new one,
// never a mixture, whatever happens during the write.
#pragma once

#include <string>

namespace zelk {

struct FileIdentity;

// Writes `content` to `path` through a temporary file in the same folder,
// flushed to disk and renamed over the old one: the old file stays whole
// until the new one is complete. Returns false with a reason on failure.
// With `written`, also says which file now holds `content`.
bool writeFileAtomically(const std::string& path, const std::string& content, std::string& error,
                         FileIdentity* written = nullptr);

}  // namespace zelk
