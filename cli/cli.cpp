#include "cli/cli.h"

#include <iostream>

namespace kambrel::cli {

int Run(const std::vector<std::string>&, std::ostream&, std::ostream&) { return 0; }

int Main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return Run(args, std::cout, std::cerr);
}

}  // namespace kambrel::cli
