#pragma once
// kambrel-cli run in-process: its exit status and both output streams.
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace kambrel::testing_support {

struct TCliRun {
  int code = -1;
  std::string out, err;
};

inline TCliRun Cli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  TCliRun r;
  r.code = cli::Run(args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

}  // namespace kambrel::testing_support
