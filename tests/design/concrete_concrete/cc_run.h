#pragma once
// Runs a whole concrete-concrete calculation from the defaults of kind 1.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/calc_error.h"
#include "core/decimal_separator.h"
#include "design/context.h"
#include "calc/driver.h"
#include "core/input.h"
#include "calc/results.h"
#include "support/report_text.h"

namespace kambrel::test {

struct TCcRun {
  TResults results;
  std::vector<std::string> lines;

  // The first line that starts with the prefix, or "" when there is none.
  std::string Line(const std::string& prefix) const {
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) return l;
    return {};
  }
  int Count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.rfind(prefix, 0) == 0;
    }));
  }
  // Index of the first line starting with the prefix, -1 when there is none.
  int Index(const std::string& prefix) const {
    for (std::size_t k = 0; k < lines.size(); ++k)
      if (lines[k].rfind(prefix, 0) == 0) return static_cast<int>(k);
    return -1;
  }
};

// The number that follows `key` in a line written with the decimal comma.
inline double NumberAfter(const std::string& line, const std::string& key) {
  const auto pos = line.find(key);
  if (pos == std::string::npos) return std::nan("");
  std::string text = line.substr(pos + key.size());
  text = text.substr(0, text.find(' '));
  std::replace(text.begin(), text.end(), ',', '.');
  return std::stod(text);
}

inline TCcRun RunCc(const std::function<void(TInput&)>& change = {}) {
  testing_support::CalcRun calc = testing_support::CalculateDefaults(1, change);
  TCcRun run;
  run.results = std::move(calc.r);
  run.lines = std::move(calc.lines);
  return run;
}

}  // namespace kambrel::test
