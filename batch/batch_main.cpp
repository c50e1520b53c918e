// SPDX-License-Identifier: MIT
// zelk-batch's run: the options, the keys, the state file and the output.
#include "batch/batch_main.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "batch/batch_arguments.h"
#include "batch/batch_output.h"
#include "batch/batch_state.h"
#include "batch/bond_command.h"
#include "batch/cash_flow_command.h"
#include "batch/date_commands.h"
#include "batch/rate_convert_command.h"
#include "engine/calculator.h"
#include "engine/mathlib.h"
#include "finance/amortization_schedule.h"
#include "keys/dispatcher.h"
#include "keys/key_feeder.h"
#include "ui/calculator/headless_front_end.h"
#include "ui/files/atomic_file.h"
#include "ui/files/kept_state_file.h"
#include "ui/files/state_file.h"
#include "ui/text/key_help.h"

namespace {

// Carries one run from its arguments to its exit status. runBatch spreads joined values, hands the
// run to the cash-flow, rate or bond command when one of them is wanted, and otherwise lets
// readOptions find the output, the state file and the first key. The keys then go through one
// KeyFeeder into the Session's calculator, the state is written back if a file was named, and the
// output is printed last. A step that fails ends the run at once, so a refused key leaves the
// state file unwritten and prints no tape.
enum class Output { Tape, Display, Json, Schedule };

// The exit statuses and the two seconds listed at the end repeat kExitDone, kExitFailed,
// kExitBadInput, kExitStateInUse and kBatchLockWait in words, so a change to those constants needs
// a change here too.
constexpr char kUsage[] =
    "Usage: zelk-batch [--json | --display | --schedule] [--state FILE] [KEYS ...]\n"
    "       zelk-batch [--json] --days DATE1 DATE2\n"
    "       zelk-batch [--json] --date-add DATE N\n"
    "       zelk-batch --cash-flows FILE [--rate R] [--reinvest-rate R2] [--json]\n"
    "       zelk-batch --rate-convert (--nominal R --compounding M | --effective R |\n"
    "                  --continuous R) [--compounding M] [--payments P] [--json]\n"
    "       zelk-batch --bond SETTLEMENT MATURITY --coupon PCT (--yield PCT |\n"
    "                  --price PRICE) [--redemption R] [--frequency 1|2|4]\n"
    "                  [--basis 0..4] [--json]\n"
    "Presses each character of KEYS on the Zelk RPN financial calculator and\n"
    "prints the tape. Without KEYS the keys are read from standard input.\n"
    "\n"
    "Keys are the window's keyboard characters (Enter or a newline is Ent).\n"
    "A blank, a Tab or the gap between two arguments ends a number entry.\n"
    "\n"
    "  --display  print only what the display shows after the last key\n"
    "  --json     print the whole calculator state as one JSON object\n"
    "             (with --days or --date-add: the result); an infinity or\n"
    "             a NaN is written as the string \"inf\", \"-inf\" or \"nan\"\n"
    "  --schedule print the amortization schedule of the loan in the\n"
    "             financial registers as CSV, money in cents as the\n"
    "             schedule window shows it\n"
    "  --state FILE  continue from the state kept in FILE (a missing file\n"
    "             starts fresh) and keep the state there after the keys\n"
    "  --days DATE1 DATE2  print the days from DATE1 to DATE2: actual, then\n"
    "             on the 30/360 basis (negative when DATE2 is earlier)\n"
    "  --date-add DATE N  print the date N days after DATE (before it when N\n"
    "             is negative) and its day of the week\n"
    "  --cash-flows FILE  print the IRR of the cash flows in FILE (- for\n"
    "             standard input), one row a line: AMOUNT or AMOUNT,COUNT, the\n"
    "             first row CF0; with --rate R (percent per period) also NPV,\n"
    "             NFV, MIRR (reinvesting at R2, or R) and the discounted payback;\n"
    "             rows YYYY-MM-DD,AMOUNT make a dated file: R is then % a year,\n"
    "             NPV is on the first row's date (XNPV), the IRRs are a year\n"
    "             (XIRR), PAYBACK is a date, and there is no NFV or MIRR\n"
    "  --rate-convert  print one rate as nominal (M compoundings a year),\n"
    "             effective and continuous % a year, and with --payments P the\n"
    "             rate per payment period (i for the TVM keys); without\n"
    "             --compounding the nominal rate compounds P times a year, or once\n"
    "             a year without --payments\n"
    "  --nominal R, --effective R, --continuous R  the rate to convert, in\n"
    "             % a year (nominal needs --compounding M)\n"
    "  --compounding M, --payments P  compoundings and payments a year:\n"
    "             whole numbers from 1\n"
    "  --bond SETTLEMENT MATURITY  print a bond's price, yield, accrued\n"
    "             interest, dirty price and durations as spreadsheets count them;\n"
    "             --coupon PCT a year, --yield PCT or --price PRICE (clean, per\n"
    "             100), --redemption R (100), --frequency 1|2|4 (2), --basis 0..4\n"
    "             (0 US 30/360, 1 act/act, 2 act/360, 3 act/365, 4 Europe 30/360)\n"
    "  --keys     print every key: its plain, TOP and BOT functions and the\n"
    "             character that presses it\n"
    "  --keys-roff  the same as a man page section body (roff)\n"
    "  -h, --help show this help\n"
    "  --version  show the version\n"
    "\n"
    "An option that takes a value also takes it joined: --state=FILE,\n"
    "--rate=5, --days=DATE1 DATE2, --nominal=6, --coupon=5.\n"
    "\n"
    "Dates are written YYYY-MM-DD, from 1582-10-15 to 9999-12-31.\n"
    "\n"
    "Exit status:\n"
    "  0  done\n"
    "  1  the display shows an error after the last key (the output is\n"
    "     printed, then the error's number and reason on standard error),\n"
    "     or the output could not be written\n"
    "  2  a bad option, a bad state file, a character that presses no key,\n"
    "     no loan for --schedule, a bad date or number of days, or a rate\n"
    "     that --rate-convert cannot convert, or a bond --bond refuses\n"
    "  3  the state file is still in use by another Zelk (the window or\n"
    "     zelk-batch) after two seconds; nothing was done\n";

// Returns the status as well as printing, so that a caller can refuse and leave in one statement.
int refuse(const char* message) {
  std::fprintf(stderr, "zelk-batch: %s\n", message);
  return zelk::kExitBadInput;
}

// What the options in front of the keys ask for.
struct Options {
  // Tape also stands for "no output option seen yet"; readOptions relies on that to notice two
  // different choices.
  Output output = Output::Tape;
  // argc when the keys come from standard input.
  int firstKeyArg = 0;
  // Null without --state. Otherwise it points into the argv given to readOptions, which must
  // outlive it.
  const char* statePath = nullptr;
};

// The options that print something and end the run: help, the key list
// and the version. False when `arg` is none of them.
bool printInformation(const char* arg) {
  if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
    std::fputs(kUsage, stdout);
  } else if (std::strcmp(arg, "--keys") == 0) {
    std::fputs(zelk::keyHelpText().c_str(), stdout);
  } else if (std::strcmp(arg, "--keys-roff") == 0) {
    std::fputs(zelk::keyHelpRoff().c_str(), stdout);
  } else if (std::strcmp(arg, "--version") == 0) {
    std::printf("zelk-batch %s\n", ZELK_VERSION);
  } else {
    // Nothing has been printed on this path, so the caller can go on testing `arg`.
    return false;
  }
  return true;
}

// The output an option asks for, or nothing.
std::optional<Output> outputAskedBy(const char* arg) {
  if (std::strcmp(arg, "--json") == 0) return Output::Json;
  if (std::strcmp(arg, "--display") == 0) return Output::Display;
  if (std::strcmp(arg, "--schedule") == 0) return Output::Schedule;
  return std::nullopt;
}

// The reverse of outputAskedBy, needed to name the earlier choice in a clash. Tape has no option
// of its own and gives an empty string.
const char* outputOption(Output output) {
  switch (output) {
    case Output::Json: return "--json";
    case Output::Display: return "--display";
    case Output::Schedule: return "--schedule";
    case Output::Tape: break;
  }
  return "";
}

// Reads the options in front of the keys into `options`. Returns the exit
// status when an option ends the run (help, a date command, a bad option),
// nothing when the keys are to be pressed.
std::optional<int> readOptions(int argc, char** argv, Options& options) {
  // Kept when the loop finds no key, which sends runBatch to standard input: with `zelk-batch
  // --json`, argc and firstKeyArg are both 2.
  options.firstKeyArg = argc;
  for (int a = 1; a < argc; ++a) {
    const char* arg = argv[a];
    if (std::strcmp(arg, "--") == 0) {
      // A "--" at the very end makes this equal to argc, so the keys still come from standard
      // input.
      options.firstKeyArg = a + 1;
      break;
    }
    if (const std::optional<Output> output = outputAskedBy(arg)) {
      // Repeating the same option is accepted. With `--json --display` the second one is refused,
      // and the message names both.
      if (options.output != Output::Tape && options.output != *output) {
        const std::string message = std::string(arg) + " cannot go with " +
                                    outputOption(options.output) + ": choose one output";
        return refuse(message.c_str());
      }
      options.output = *output;
    } else if (std::strcmp(arg, "--state") == 0) {
      if (a + 1 >= argc) return refuse("--state needs a file name");
      // Stepping `a` past the file name keeps it from being read as an option or as keys. A later
      // --state replaces an earlier one.
      options.statePath = argv[++a];
    } else if (zelk::isDateCommand(arg)) {
      // The date command gets the whole argv and its own index, and its status ends the run. A
      // --state read before it has no effect here, since `options` is not passed on.
      return zelk::runDateCommand(argc, argv, a);
    } else if (printInformation(arg)) {
      return zelk::kExitDone;
    } else if (arg[0] == '-' && arg[1] == '-') {
      // Only two dashes make an unknown option. A single dash, as in `-5`, falls to the next
      // branch and starts the keys; `-h` never gets that far because printInformation takes it
      // first.
      const std::string message = std::string("unknown option ") + arg + " (see --help)";
      return refuse(message.c_str());
    } else {
      options.firstKeyArg = a;
      break;
    }
  }
  return std::nullopt;
}

// The calculator of one run, its tape, and the file that keeps them.
struct Session {
  // A std::string cannot be built from a null pointer, hence the empty path. In that case runBatch
  // neither locks, loads nor saves `kept`.
  explicit Session(const char* statePath) : kept(statePath != nullptr ? statePath : "") {
    // Done in the body, when both members exist.
    frontEnd.attach(calc);
  }

  // Declared before `calc`, so it is destroyed after it. Swapping the two would destroy the
  // attached front end while the calculator still exists.
  zelk::HeadlessFrontEnd frontEnd;
  zelk::Calculator calc;
  // Held from before the read until after the write: one Zelk at a time.
  zelk::KeptStateFile kept;
  // The window's cash-flow and bond worksheets ride along untouched.
  zelk::CashFlowSheet flows;
  zelk::BondSheet bond;
};

// Locks the state file and reads the calculation kept there. Returns 0, or
// the exit status when the file is busy or not usable.
int loadState(Session& session, const char* statePath) {
  // The lock comes before the read, so that another Zelk respecting it cannot change the file
  // between this read and the write at the end.
  if (const int status = zelk::lockBatchState(session.kept)) return status;
  const zelk::LoadResult loaded = session.kept.load(session.calc);
  if (loaded.status == zelk::LoadStatus::Bad) {
    const std::string message =
        std::string(statePath) + " is not usable: " + loaded.reason + "; nothing was done";
    return refuse(message.c_str());
  }
  // Any status other than Bad or Loaded leaves the tape and both worksheets as they were
  // constructed, and the run goes on from there.
  if (loaded.status == zelk::LoadStatus::Loaded) {
    session.frontEnd.tape().restore(loaded.tapeText);
    session.flows = loaded.flows;
    session.bond = loaded.bond;
  }
  return zelk::kExitDone;
}

// Presses the keys of the arguments from argv[first] on. Returns 0, or the
// exit status at a character that presses no key.
int pressArgumentKeys(int argc, char** argv, int first, zelk::KeyFeeder& keys) {
  for (int a = first; a < argc; ++a) {
    // Called between arguments only, not before the first or after the last. It keeps `12 34` two
    // numbers instead of letting the digits run together.
    if (a > first) keys.endArgument();
    if (!keys.feed(argv[a], std::strlen(argv[a]))) {
      // Both counts start at 1 and the argument is counted from the first key argument. With first
      // = 3, a bad byte at offset 2 of argv[4] is reported as argument 2, position 3.
      const std::string message = "character " + zelk::describeByte(keys.badByte()) +
                                  " at argument " + std::to_string(a - first + 1) + ", position " +
                                  std::to_string(keys.badOffset() + 1) +
                                  " presses no key; nothing was done";
      return refuse(message.c_str());
    }
  }
  return zelk::kExitDone;
}

// Presses the keys read from standard input. Returns 0, or the exit status
// at a character that presses no key.
int pressInputKeys(zelk::KeyFeeder& keys) {
  // Read in chunks: memory stays flat however long the input is.
  char chunk[4096];
  // Bytes in the chunks already fed, since badOffset() counts within the current one. After one
  // full chunk, offset 10 of the second is reported as byte 4096 + 10 + 1 = 4107.
  size_t consumed = 0;
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) {
    // endArgument is not called between chunks: a chunk border can fall inside a number, and the
    // entry has to continue across it.
    if (!keys.feed(chunk, got)) {
      const std::string message = "character " + zelk::describeByte(keys.badByte()) + " at byte " +
                                  std::to_string(consumed + keys.badOffset() + 1) +
                                  " of standard input presses no key; nothing was done";
      return refuse(message.c_str());
    }
    consumed += got;
  }
  return zelk::kExitDone;
}

// Writes the calculation back to the state file. Returns 0, or the exit
// status when it could not be written.
int saveState(Session& session) {
  // Comes before serializing, so that the state is written with no number entry left open.
  // Printing happens later, so with --state the output also shows the calculator after this step.
  zelk::endNumberEntry(session.calc);
  // The worksheets go back just as loadState found them; leaving them out would lose the window's
  // cash flows and bond from the file.
  const std::string state = zelk::serializeState(session.calc, session.frontEnd.edit().text(),
                                                 session.flows, session.bond);
  return zelk::saveBatchState(session.kept, state);
}

// Prints what `output` asks for and returns the run's exit status.
int printOutput(Output output, Session& session) {
  // The schedule is built before anything is printed, so a refusal leaves standard output empty.
  // With --state the file has already been written by then and stays so.
  if (output == Output::Schedule) {
    std::string why;
    const auto schedule = zelk::AmortizationSchedule::fromRegisters(session.calc, why);
    if (!schedule) {
      const std::string message = "no amortization schedule: " + why;
      return refuse(message.c_str());
    }
    zelk::printSchedule(stdout, *schedule);
  }

  switch (output) {
    case Output::Tape: zelk::printTape(stdout, session.frontEnd); break;
    case Output::Display: zelk::printDisplay(stdout, session.calc); break;
    case Output::Json: zelk::printJson(stdout, session.calc, session.frontEnd); break;
    // Already printed above; the case keeps the switch complete.
    case Output::Schedule: break;
  }
  return zelk::reportShownError(stdout, stderr, session.calc);
}

}  // namespace

namespace zelk {

int runBatch(int givenArgc, char** givenArgv) {
  // Owns the strings that `argv` and later options.statePath point into, so it has to live until
  // the run returns.
  zelk::SpreadArguments spread = zelk::spreadJoinedValues(givenArgc, givenArgv);
  if (!spread.error.empty()) return refuse(spread.error.c_str());
  const int argc = spread.argc();
  char** argv = spread.argv.data();
  // These commands read their own options, which readOptions does not know, so they are tested
  // first. If several are wanted, the first test that holds takes the run.
  if (zelk::wantsCashFlows(argc, argv)) return zelk::cashFlowMain(argc, argv);
  if (zelk::wantsRateConvert(argc, argv)) return zelk::rateConvertMain(argc, argv);
  if (zelk::wantsBond(argc, argv)) return zelk::bondMain(argc, argv);
  Options options;
  // The test is whether a status is present, not whether it is zero: --help gives 0 and must still
  // end the run.
  if (const std::optional<int> status = readOptions(argc, argv, options)) return *status;

  // Set before the Session is built, so that loading, key presses and output all run with the
  // exceptions masked.
  zelk::mathlib::maskFloatingPointExceptions();
  Session session(options.statePath);
  if (options.statePath != nullptr) {
    if (const int status = loadState(session, options.statePath)) return status;
  }
  zelk::KeyFeeder keys(session.calc);
  const int pressed = options.firstKeyArg < argc
                          ? pressArgumentKeys(argc, argv, options.firstKeyArg, keys)
                          : pressInputKeys(keys);
  if (pressed != zelk::kExitDone) return pressed;
  if (options.statePath != nullptr) {
    // Saving before printing means that a failed write of the state returns its status with no
    // result on standard output.
    if (const int status = saveState(session)) return status;
  }
  return printOutput(options.output, session);
}

}  // namespace zelk
