#pragma once
// Exit status of kambrel-cli.

namespace kambrel::cli {

enum ExitCode {
  kAllSatisfied = 0,
  kSomeCheckFails = 1,
  kInputRefused = 2,
  kCalcError = 3,
  kFileError = 4
};

}  // namespace kambrel::cli
