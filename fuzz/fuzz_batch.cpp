// SPDX-License-Identifier: MIT
// libFuzzer target: zelk-batch's argument parsing and command dispatch, in
// process. The input is the arguments, separated by NUL bytes; standard
// input is empty and the output goes to a buffer. Arguments that name a
// path with a slash are skipped, and the run happens in a private folder,
// so a fuzzed `--state` or `--cash-flows` never reaches the user's files
// (give libFuzzer absolute paths for its folders).
// Properties: the exit status is one zelk-batch documents (0 to 3), a
// refusal (2) prints nothing on standard output and says why on standard
// error.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "batch/batch_main.h"
#include "fuzz/failure.h"

namespace {

constexpr size_t kMostArguments = 12;

void enterScratchFolder() {
  static const bool entered = [] {
    char folder[] = "/tmp/zelk-fuzz-batch-XXXXXX";
    return mkdtemp(folder) != nullptr && chdir(folder) == 0;
  }();
  if (!entered) zelk::fuzz::fail("no scratch folder");
}

// Runs zelk-batch with `args`; its exit status, and what it wrote.
int runCaptured(std::vector<std::string>& args, std::string& out, std::string& err) {
  std::vector<char*> argv;
  static char name[] = "zelk-batch";
  argv.push_back(name);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  char* outText = nullptr;
  char* errText = nullptr;
  size_t outSize = 0;
  size_t errSize = 0;
  static char nothing[1] = {0};
  std::FILE* const savedIn = stdin;
  std::FILE* const savedOut = stdout;
  std::FILE* const savedErr = stderr;
  stdin = fmemopen(nothing, 0, "r");
  stdout = open_memstream(&outText, &outSize);
  stderr = open_memstream(&errText, &errSize);
  const int status = zelk::runBatch(static_cast<int>(argv.size() - 1), argv.data());
  std::fclose(stdin);
  std::fclose(stdout);
  std::fclose(stderr);
  stdin = savedIn;
  stdout = savedOut;
  stderr = savedErr;
  out.assign(outText, outSize);
  err.assign(errText, errSize);
  std::free(outText);
  std::free(errText);
  return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zelk::fuzz::fail;
  enterScratchFolder();
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      if (args.size() == kMostArguments) return 0;
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  for (const std::string& a : args) {
    if (a.find('/') != std::string::npos) return 0;
  }
  std::string out;
  std::string err;
  const int status = runCaptured(args, out, err);
  if (status < 0 || status > 3) fail("exit status %d", status);
  if (status == 2 && !out.empty()) fail("a refusal printed on standard output: %s", out.c_str());
  if (status == 2 && err.find("zelk-batch: ") != 0) fail("a refusal without a reason");
  return 0;
}
