#pragma once
// Runs the whole calculation of a timber-concrete beam for the tests of this folder.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "calc/driver.h"
#include "calc/results.h"
#include "core/decimal_separator.h"
#include "core/input.h"
#include "design/context.h"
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

}  // namespace kambrel::test
