// Continuous memory: the calculator's state as a small versioned JSON
// file, read back bit for bit (written with writeFileAtomically).
#pragma once

#include <string>

#include "ui/file_identity.h"

namespace zelk {

struct Calculator;

inline constexpr int kStateFormatVersion = 1;

// What is kept: the stack, LAST X, the data and financial registers, BEG or
// END, the decimals, and the tape's text. A number being typed must have
// been ended before.
std::string serializeState(const Calculator& calc, const std::string& tapeText);

enum class LoadStatus { Loaded, Missing, Bad };

struct LoadResult {
  LoadStatus status = LoadStatus::Missing;
  std::string reason;    // why a file is bad, in plain words
  std::string tapeText;  // the kept tape, when loaded
};

// Parses `text`; on success puts the kept state into `calc` (everything
// else at its start value) and returns the tape's text. On failure `calc`
// is left untouched.
LoadResult parseState(const std::string& text, Calculator& calc);

// Reads and parses the file at `path`. A missing file is Missing. With
// `read`, also says which file was read (exists false when none was).
LoadResult loadStateFile(const std::string& path, Calculator& calc, FileIdentity* read = nullptr);

// Renames a bad file aside to `path` + ".bad" (a free name: ".bad.1", ...
// when that exists). Returns the new name, or empty when it failed.
std::string setAsideBadFile(const std::string& path);

}  // namespace zelk
