// SPDX-License-Identifier: MIT
// zelk-batch's outputs and the end of a run.
#include "batch/batch_output.h"

#include <cerrno>
#include <cstring>

#include "engine/calculator.h"
#include "engine/display.h"
#include "finance/amortization_schedule.h"
#include "ui/calculator/headless_front_end.h"
#include "ui/money/schedule_csv.h"
#include "ui/text/json_text.h"

namespace zelk {

// Writes a run's results to stdio streams and settles the exit status. The print functions do not
// test each write; closeOutput finds a failure at the end from the flush, the stream's error flag
// and the close. reportShownError belongs after the printing, because it flushes the output before
// writing its own line. closeOutput has to come last, since nothing can be printed on standard
// output once it is closed.
void printTape(std::FILE* out, const HeadlessFrontEnd& fe) {
  for (const std::string& line : fe.tapeLines()) std::fprintf(out, "%14s\n", line.c_str());
}

void printDisplay(std::FILE* out, Calculator& calc) {
  const std::string shown = displayText(calc);
  const size_t first = shown.find_first_not_of(' ');
  const size_t last = shown.find_last_not_of(' ');
  // An all-blank display gives npos and prints an empty line. For "  12.50 " first is 2 and last
  // is 6, so five characters are kept.
  const std::string trimmed =
      first == std::string::npos ? "" : shown.substr(first, last - first + 1);
  std::fprintf(out, "%s\n", trimmed.c_str());
}

void printSchedule(std::FILE* out, const AmortizationSchedule& schedule) {
  std::fputs(scheduleCsvHeader().c_str(), out);
  // Rows are fetched in blocks so that a long schedule is never held whole. Periods count from 1:
  // with 5000 of them, `first` takes the values 1 and 4097.
  constexpr long kBlock = 4096;
  for (long first = 1; first <= schedule.periods(); first += kBlock) {
    for (const ScheduleRow& r : schedule.rows(first, kBlock)) {
      std::fputs(scheduleCsvRow(r).c_str(), out);
    }
  }
}

void printJson(std::FILE* out, Calculator& calc, const HeadlessFrontEnd& fe) {
  std::string j = "{\"display\":";
  j += jsonString(displayText(calc));
  j += ",\"error\":";
  j += calc.display.gMsgActive ? "true" : "false";
  // The number and reason are given only while gMsgActive is set; otherwise they are 0 and an
  // empty string, whatever the fields still hold.
  j += ",\"error_number\":" +
       std::to_string(calc.display.gMsgActive ? calc.display.lastErrorNumber : 0);
  j += ",\"error_reason\":";
  j += jsonString(calc.display.gMsgActive ? calc.display.lastErrorReason : "");
  // Indexed by stack position, so kStackSize must not exceed the four names here.
  const char* names[] = {"x", "y", "z", "t"};
  for (int k = 0; k < kStackSize; ++k) {
    j += ",\"";
    j += names[k];
    j += "\":" + jsonNumber(calc.regs.gStackRegs[k].gRegister);
  }
  j += ",\"lastx\":" + jsonNumber(LASTX(calc));
  j += ",\"regs\":[";
  for (int k = 0; k < kDataRegCount; ++k) {
    if (k) j += ',';
    j += jsonNumber(calc.regs.gDataRegs[k].gRegister);
  }
  j += "],\"fin\":{\"n\":" + jsonNumber(FIN(calc, Reg_N));
  j += ",\"i\":" + jsonNumber(FIN(calc, Reg_I));
  j += ",\"pv\":" + jsonNumber(FIN(calc, Reg_PV));
  j += ",\"pmt\":" + jsonNumber(FIN(calc, Reg_PMT));
  j += ",\"fv\":" + jsonNumber(FIN(calc, Reg_FV));
  j += "},\"begin\":";
  j += calc.finance.gBegEndFlag ? "true" : "false";
  j += ",\"decimals\":" + std::to_string(calc.display.wDecPlaces);
  j += ",\"entry\":";
  j += calc.entry.gInputActive ? "true" : "false";
  j += ",\"prompt\":" + std::to_string(calc.dispatch.gPromptFlag);
  j += ",\"tape\":[";
  bool first = true;
  for (const std::string& line : fe.tapeLines()) {
    if (!first) j += ',';
    first = false;
    j += jsonString(line);
  }
  j += "]}\n";
  std::fputs(j.c_str(), out);
}

int reportShownError(std::FILE* out, std::FILE* err, const Calculator& calc) {
  if (!calc.display.gMsgActive) return kExitDone;
  std::fflush(out);  // the output first, where both go to one place
  const char* reason = calc.display.lastErrorReason;
  std::fprintf(err, "zelk-batch: the display shows error %d%s%s\n", calc.display.lastErrorNumber,
               reason[0] ? ": " : "", reason);
  return kExitFailed;
}

int closeOutput(int status) {
  // Cleared so that a value left by an earlier call is not reported as the reason.
  errno = 0;
  // fflush reports a failure of the last buffer; ferror one met earlier.
  const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
  // Saved at once, because fclose may change errno.
  const int flushError = errno;
  const bool closed = std::fclose(stdout) == 0;
  if (flushed && closed) return status;
  const int why = flushError != 0 ? flushError : errno;
  std::fprintf(stderr, "zelk-batch: cannot write the output%s%s\n", why ? ": " : "",
               why ? std::strerror(why) : "");
  // Only success is turned into a failure: 0 becomes 1, while 2 stays 2.
  return status == kExitDone ? kExitFailed : status;
}

}  // namespace zelk
