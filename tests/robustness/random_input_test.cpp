// Seeded random inputs of every kind, every field drawn from a wide range
// including the edges. Whatever the input, the outcome is one of: the input
// refused with a message, a finished report, or a calculation error with a
// Croatian text. Never a crash, a hang, or "nan"/"inf" in a report line, a
// figure label or the JSON.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

#include "calc/driver.h"
#include "cli/json_results.h"
#include "core/calc_error.h"
#include "core/decimal_separator.h"
#include "core/params.h"
#include "draw/frame.h"
#include "draw/recording_canvas.h"
#include "support/report_text.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

class RandomInput {
 public:
  explicit RandomInput(unsigned start) : rng_(start) {}

  // A value near the default most of the time, an edge value otherwise.
  double Real(double def) {
    const int pick = Int(0, 19);
    switch (pick) {
      case 0: return 0;
      case 1: return -def;
      case 2: return 1e300;
      case 3: return -1e300;
      case 4: return 1e-300;
      case 5: return def * 1e6;
      case 6: return def * 1e-6;
      case 7: return -1;
      default: return def * std::exp(Uniform(-2.5, 2.5));
    }
  }
  int Integer(int def) {
    const int pick = Int(0, 9);
    if (pick == 0) return 1;
    if (pick == 1) return 1000000;
    if (pick == 2) return 2147483647;
    return std::max(1, def + Int(-2, 6));
  }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  double Uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng_);
  }

  TInput Make(int tip) {
    TInput in;
    SetDefaults(in, kBeamKinds[tip]);
    // Each field is disturbed with some probability so that single faults show too.
    const double pField = Int(0, 3) == 0 ? 0.5 : 0.08;
    for (const auto& p : ParamTable) {
      if (Uniform(0, 1) > pField) continue;
      if (p.PDouble)
        in.*(p.PDouble) = Real(in.*(p.PDouble));
      else
        in.*(p.PInt) = Integer(in.*(p.PInt));
    }
    const int nSpans = Int(1, 5);
    in.Rasponi.clear();
    for (int i = 0; i < nSpans; ++i)
      in.Rasponi.push_back(Int(0, 15) == 0 ? Real(6) : Uniform(0.2, 20));
    in.ClampL = Int(0, 1);
    in.ClampR = Int(0, 1);
    in.VlTezina = Int(0, 4) != 0;
    in.Hrap = Int(0, 3);
    return in;
  }

 private:
  std::mt19937 rng_;
};

void CheckOne(const TInput& in, int& finished, int& refused, int& errors) {
  TResults r;
  std::vector<std::string> lines;
  const auto t0 = std::chrono::steady_clock::now();
  try {
    RunCalculation(in, r, lines);
  } catch (const CalcError& e) {
    ++errors;
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(std::string(e.what()).empty());
    EXPECT_FALSE(HasNanOrInf(e.what())) << e.what();
    return;
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_LT(ms, 5000) << "calculation took " << ms << " ms";
  if (std::getenv("KAMBREL_TRACE") && ms > 50) std::fprintf(stderr, "slow: %.0f ms\n", ms);
  if (!r.Ok) {
    ++refused;
    EXPECT_FALSE(r.Msg.empty());
    EXPECT_TRUE(lines.empty());
    return;
  }
  ++finished;
  for (const auto& l : lines) EXPECT_FALSE(HasNanOrInf(l)) << l;
  EXPECT_EQ(cli::ResultsToJson(r, lines).find("null"), std::string::npos);
  for (int index = 0; index < 7; ++index) {
    TRecordingCanvas canvas;
    try {
      DrawFigure(canvas, FigurePictureRect(index), r, index);
    } catch (const CalcError& e) {
      ADD_FAILURE() << "figure " << index << ": " << e.what();
      continue;
    }
    for (const auto& rec : canvas.Records())
      if (rec.Op == TRecOp::Text) {
        EXPECT_FALSE(HasNanOrInf(rec.Text)) << "figure " << index;
      }
  }
}

}  // namespace

class RandomInputs : public ::testing::TestWithParam<int> {};

TEST_P(RandomInputs, AlwaysAClearOutcome) {
  SetDecimalSeparator(',');
  const int tip = GetParam();
  // KAMBREL_SEED and KAMBREL_COUNT widen a search by hand; CI runs the fixed set.
  const char* startText = std::getenv("KAMBREL_SEED");
  const char* countText = std::getenv("KAMBREL_COUNT");
  const unsigned start = startText ? static_cast<unsigned>(std::atol(startText)) : 20261216u;
  RandomInput gen(start + static_cast<unsigned>(tip));
  int finished = 0, refused = 0, errors = 0;
  const int count = countText ? std::atoi(countText) : 1000;
  for (int k = 0; k < count; ++k) {
    const TInput in = gen.Make(tip);
    SCOPED_TRACE("input " + std::to_string(k));
    if (std::getenv("KAMBREL_TRACE")) {
      TResults shown;
      shown.Inp = in;
      const std::string json = cli::ResultsToJson(shown, {});
      std::fprintf(stderr, "input %d %s\n", k, json.substr(0, json.find("\"nSpans\"")).c_str());
    }
    CheckOne(in, finished, refused, errors);
    if (HasFailure()) break;  // one input is enough to see a fault
  }
  EXPECT_EQ(finished + refused + errors, count);
  EXPECT_GT(finished, count / 10);  // the generator still makes real beams
  RecordProperty("finished", finished);
  RecordProperty("refused", refused);
  RecordProperty("errors", errors);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RandomInputs, ::testing::Values(0, 1, 2));
