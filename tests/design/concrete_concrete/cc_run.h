#pragma once
// Runs a whole concrete-concrete calculation from the defaults of kind 1.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/driver.h"
#include "calc/results.h"
#include "core/calc_error.h"
#include "core/decimal_separator.h"
#include "core/input.h"
#include "design/context.h"
#include "support/report_text.h"

namespace kambrel::test {

// The results, the report lines and the working state the calculation left;
// read the lines with support/report_text.h.
struct TCcRun {
  TResults results;
  std::vector<std::string> lines;
  TCalcContext ctx;
};

inline TCcRun RunCc(const std::function<void(TInput&)>& change = {}) {
  testing_support::CalcRun calc = testing_support::CalculateDefaults(1, change);
  TCcRun run;
  run.results = std::move(calc.r);
  run.lines = std::move(calc.lines);
  run.ctx = std::move(calc.ctx);
  return run;
}

}  // namespace kambrel::test
