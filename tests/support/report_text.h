#pragma once
// Test helpers shared by the test executables: the report lines of a calculation.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "calc/driver.h"
#include "core/decimal_separator.h"
#include "design/context.h"
#include "support/finite_text.h"

namespace kambrel::testing_support {

inline bool StartsWith(const std::string& line, const std::string& prefix) {
  return line.rfind(prefix, 0) == 0;
}

// The report lines that start with the prefix, in their order.
inline std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines,
                                                  const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (StartsWith(l, prefix)) out.push_back(l);
  return out;
}

inline int CountLines(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<int>(std::count_if(
      lines.begin(), lines.end(), [&](const std::string& l) { return StartsWith(l, prefix); }));
}

// Index of the first line at or after `from` that starts with the prefix; -1 if none.
inline int FindLine(const std::vector<std::string>& lines, const std::string& prefix,
                    int from = 0) {
  for (int k = std::max(from, 0); k < static_cast<int>(lines.size()); ++k)
    if (StartsWith(lines[k], prefix)) return k;
  return -1;
}

// The first line that starts with the prefix, or "" when there is none.
inline std::string FirstLine(const std::vector<std::string>& lines, const std::string& prefix) {
  const int k = FindLine(lines, prefix);
  return k < 0 ? std::string() : lines[k];
}

// The line that starts with the prefix; a test failure unless there is exactly one.
inline std::string OnlyLine(const std::vector<std::string>& lines, const std::string& prefix) {
  const auto found = LinesStartingWith(lines, prefix);
  EXPECT_EQ(found.size(), 1u) << prefix;
  return found.empty() ? std::string() : found[0];
}

// Index of the line that is exactly `line`; -1 if none.
inline int IndexOfLine(const std::vector<std::string>& lines, const std::string& line) {
  const auto it = std::find(lines.begin(), lines.end(), line);
  return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

inline bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return IndexOfLine(lines, line) >= 0;
}

// The number written with a decimal comma right after `key` in the line; a
// test failure and NaN when the key is missing.
inline double NumberAfter(const std::string& line, const std::string& key) {
  const auto p = line.find(key);
  EXPECT_NE(p, std::string::npos) << key << " in " << line;
  if (p == std::string::npos) return std::nan("");
  std::string s = line.substr(p + key.size());
  std::size_t n = 0;
  while (n < s.size() &&
         (std::isdigit(static_cast<unsigned char>(s[n])) || s[n] == ',' || s[n] == '-'))
    ++n;
  s = s.substr(0, n);
  std::replace(s.begin(), s.end(), ',', '.');
  return std::stod(s);
}

// One calculation with the decimal comma: the results, the report lines and
// the working state the calculation left.
struct CalcRun {
  TResults r;
  std::vector<std::string> lines;
  TCalcContext ctx;
};

inline CalcRun Calculate(const TInput& in) {
  SetDecimalSeparator(',');
  CalcRun run;
  RunCalculation(in, run.ctx, run.r, run.lines);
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
