#pragma once
// Runs the whole calculation of a timber-concrete beam for the tests of this folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "design/context.h"
#include "calc/driver.h"
#include "core/input.h"
#include "calc/results.h"
#include "support/report_text.h"

namespace kambrel::test {

inline TInput TimberDefaults() {
  TInput in;
  SetDefaults(in, BeamKind::TimberConcrete);
  return in;
}

using TTimberRun = testing_support::CalcRun;

// Decimal comma, as the report is written for.
inline TTimberRun RunTimber(const TInput& in) { return testing_support::Calculate(in); }

// Index of the first line at or after `from` that starts with `prefix`; -1 if none.
inline int FindLine(const std::vector<std::string>& lines, const std::string& prefix,
                    int from = 0) {
  for (int k = from; k < static_cast<int>(lines.size()); ++k)
    if (lines[k].rfind(prefix, 0) == 0) return k;
  return -1;
}

inline int CountLines(const std::vector<std::string>& lines, const std::string& prefix) {
  int n = 0;
  for (const auto& l : lines)
    if (l.rfind(prefix, 0) == 0) ++n;
  return n;
}

}  // namespace kambrel::test
