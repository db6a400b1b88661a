#pragma once
// kambrel-cli size: the smallest passing section of the beam (sizing/), its
// table of candidates and conclusion, and the project with the chosen size.
#include <iosfwd>
#include <string>
#include <vector>

#include "core/input.h"

namespace kambrel::cli {

struct TSizeCommand {
  std::vector<std::string> Series;  // steel-concrete; empty: IPE
  bool SeriesGiven = false;
  std::string Format = "plain";  // plain or json
  std::string Out;               // project file for the chosen size, or ""
};

// Reads "IPE,HEA,..." into `series`; false with the message for an unknown or empty name.
bool ParseSeries(const std::string& text, std::vector<std::string>& series, std::string& error);

// Runs the search and writes its table; the exit status: 0 a passing size
// (written with Out), 1 none passes, 2 refused, 3 calculation error, 4 file error.
int RunSize(const TInput& input, const TSizeCommand& command, std::ostream& out, std::ostream& err);

}  // namespace kambrel::cli
