#pragma once
// Test helpers shared by the test executables.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "design/context.h"
#include "calc/driver.h"

namespace kambrel::testing_support {

// "nan" or "inf" anywhere, in any case, apart from the infinity token of the markup.
inline bool HasNanOrInf(std::string text) {
  for (std::size_t p; (p = text.find("{inf}")) != std::string::npos;) text.erase(p, 5);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// One calculation with the decimal comma: the results and the report lines.
struct CalcRun {
  TResults r;
  std::vector<std::string> lines;
};

inline CalcRun Calculate(const TInput& in) {
  SetDecimalSeparator(',');
  CalcRun run;
  RunCalculation(in, run.r, run.lines);
  return run;
}

// The defaults of a kind, changed by `change` where given.
inline CalcRun CalculateDefaults(int kind, const std::function<void(TInput&)>& change = {}) {
  TInput in;
  SetDefaults(in, kBeamKinds[kind]);
  if (change) change(in);
  return Calculate(in);
}

}  // namespace kambrel::testing_support
