#pragma once
// kambrel-cli: the calculation without a display, for batch work, scripts and tests.
#include <iosfwd>
#include <string>
#include <vector>

namespace kambrel::cli {

// Exit status: 0 all checks satisfied, 1 some check not, 2 input refused,
// 3 calculation error, 4 a file or standard output could not be read or written.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Main(int argc, char** argv);

}  // namespace kambrel::cli
