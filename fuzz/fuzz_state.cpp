// SPDX-License-Identifier: MIT
// libFuzzer target: the state file reader, fed any bytes, as the window
// and zelk-batch read it. Properties:
//  - a state that was read, written and read again is the same state:
//    the second write is byte for byte the first;
//  - a file the reader refuses is left exactly as it was, and a refused
//    text leaves the calculator untouched.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/calculator.h"
#include "engine/registers.h"
#include "fuzz/failure.h"
#include "ui/files/state_file.h"

namespace zelk::fuzz {

namespace {

std::string readWhole(const std::string& path) {
  std::string text;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, got);
    std::fclose(f);
  }
  return text;
}

const std::string& scratchFile() {
  static const std::string path = [] {
    char folder[] = "/tmp/zelk-fuzz-state-XXXXXX";
    if (mkdtemp(folder) == nullptr) fail("no scratch folder");
    return std::string(folder) + "/state.json";
  }();
  return path;
}

void checkRoundTrip(const std::string& text) {
  Calculator calc;
  const LoadResult first = parseState(text, calc);
  if (first.status != LoadStatus::Loaded) {
    // Refused: the calculator is as new.
    const Calculator fresh;
    if (serializeState(calc, "") != serializeState(fresh, ""))
      fail("a refused state changed the calculator");
    return;
  }
  const std::string written = serializeState(calc, first.tapeText, first.flows, first.bond);
  Calculator again;
  const LoadResult second = parseState(written, again);
  if (second.status != LoadStatus::Loaded)
    fail("a state written from a read one is refused: %s", second.reason.c_str());
  const std::string rewritten = serializeState(again, second.tapeText, second.flows, second.bond);
  if (rewritten != written) fail("the second write differs from the first");
}

void checkRefusedFileKept(const std::string& text) {
  const std::string& path = scratchFile();
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  } else {
    fail("cannot write the scratch file");
  }
  Calculator calc;
  const LoadResult loaded = loadStateFile(path, calc);
  if (loaded.status == LoadStatus::Missing) fail("a file that is there reads as missing");
  if (readWhole(path) != text) fail("reading the state file changed it");
}

}  // namespace

}  // namespace zelk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  zelk::fuzz::checkRoundTrip(text);
  zelk::fuzz::checkRefusedFileKept(text);
  return 0;
}
