#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "calc/driver.h"
#include "design/context.h"
#include "support/check_records.h"
#include "support/report_text.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

TInput SingleSpan(int tip, double L) {
  TInput in;
  SetDefaults(in, kBeamKinds[tip]);
  in.Rasponi = {L};
  return in;
}

}  // namespace

TEST(Deflections, PinnedSpanMatchesTheClosedForm) {
  for (int tip : {0, 2}) {
    const double L = tip == 0 ? 8 : 5.5;
    const CalcRun run = Calculate(SingleSpan(tip, L));
    ASSERT_TRUE(run.r.Ok);
    const auto& c = run.ctx;
    // 5(gk + q)L⁴/384EI at midspan [mm]: the single variable case sags everywhere.
    const double w = 5 * (run.r.gk + 7.5 * (tip == 0) + 2.4 * (tip == 2)) * std::pow(L, 4) /
                     (384 * c.EIInst[0]) * 1000;
    EXPECT_NEAR(run.r.wInst[40], w, 1e-4 * w) << tip;
    // The span's record: the variable load alone, 5qL⁴/384EI, and the limits L/300, L/250.
    ASSERT_EQ(run.r.Design.Deflections.size(), 1u);
    const TSpanDeflection& d = run.r.Design.Deflections[0];
    const double q = tip == 0 ? 7.5 : 2.4;
    const double wq = 5 * q * std::pow(L, 4) / (384 * c.EIInst[0]) * 1000;
    EXPECT_NEAR(d.wqInst, wq, 1e-4 * wq) << tip;
    EXPECT_NEAR(d.wInst, w, 1e-4 * w) << tip;
    EXPECT_GT(d.wFin, d.wInst) << tip;  // creep
    EXPECT_DOUBLE_EQ(d.wqLimit, 1000 * L / 300) << tip;
    EXPECT_DOUBLE_EQ(d.wFinLimit, 1000 * L / 250) << tip;
    EXPECT_EQ(d.EIInst, c.EIInst[0]) << tip;
    EXPECT_EQ(run.r.wInst.size(), 80u);
    EXPECT_EQ(run.r.wFin.size(), 80u);
  }
}

TEST(Deflections, SteelConcreteStiffnesses) {
  const CalcRun run = Calculate([] {
    TInput in;
    SetDefaults(in, BeamKind::SteelConcrete);
    return in;
  }());
  const auto& c = run.ctx;
  for (int i = 0; i < c.nSpans; ++i) {
    EXPECT_EQ(c.EIInst[i], c.SpanEI[i]);
    EXPECT_LT(c.EIFin[i], c.EIInst[i]);
    EXPECT_EQ(c.EIFinQ[i], c.EIFin[i]);
  }
}

TEST(Deflections, NoVariableLoadGivesNoVariableDeflection) {
  TInput in = SingleSpan(0, 8);
  in.q = 0;
  const CalcRun run = Calculate(in);
  const TCheckValues wq = ValuesOf(run.r.Checks, "Progib od q raspon 1");
  EXPECT_EQ(wq.Ed, 0);
  EXPECT_EQ(wq.RdSymbol, "L/300");
  EXPECT_DOUBLE_EQ(wq.Rd, 8000.0 / 300);
  const auto& c = run.ctx;
  for (int k = 0; k < c.nStations; ++k) EXPECT_DOUBLE_EQ(run.r.wInst[k], 1000 * c.wGInst[k]);
}

TEST(Deflections, LimitsOfAnEightMetreSpan) {
  const CalcRun run = Calculate(SingleSpan(0, 8));
  EXPECT_DOUBLE_EQ(ValuesOf(run.r.Checks, "Konačni progib raspon 1").Rd, 8000.0 / 250);
  EXPECT_GE(FindLine(run.lines,
                     "|Raspon|EI trenutno [kNm{2}]|EI t={inf} [kNm{2}]|wq,inst [mm]|"
                     "winst [mm]|wfin [mm]|L/300 [mm]|L/250 [mm]"),
            0);
  const auto row = std::find_if(run.lines.begin(), run.lines.end(), [](const std::string& l) {
    return l.rfind("|1|", 0) == 0 && l.find("|26,7|32,0") != std::string::npos;
  });
  EXPECT_NE(row, run.lines.end());
  EXPECT_GE(FindLine(run.lines, "Konačni progib raspon 1: wfin = "), 0);
}

TEST(Deflections, ShortSpanBetweenLongOnesShowsZero) {
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  in.Rasponi = {10, 1.5, 10};
  const CalcRun run = Calculate(in);
  ASSERT_TRUE(run.r.Ok);
  // The middle span rises under the permanent load; only its own variable
  // load pushes it down, by thousandths of a millimetre.
  const TCheckValues wq = ValuesOf(run.r.Checks, "Progib od q raspon 2");
  EXPECT_GT(wq.Ed, 0);
  EXPECT_LT(wq.Ed, 0.01);
  EXPECT_DOUBLE_EQ(wq.Rd, 1500.0 / 300);
  const auto row = std::find_if(run.lines.begin(), run.lines.end(), [](const std::string& l) {
    return l.rfind("|2|", 0) == 0 && l.find("|0,0|0,0|0,0|5,0|6,0") != std::string::npos;
  });
  EXPECT_NE(row, run.lines.end());
  const TCheckValues wfin = ValuesOf(run.r.Checks, "Konačni progib raspon 2");
  EXPECT_NEAR(wfin.Ed, 0, 1e-9);  // nothing downwards but rounding
  EXPECT_DOUBLE_EQ(wfin.Rd, 1500.0 / 250);
}

TEST(Deflections, WithoutQuasiPermanentShareTheVariablePartIsShortTerm) {
  for (int tip : {0, 1}) {
    TInput in;
    SetDefaults(in, kBeamKinds[tip]);
    in.psi2 = 0;
    const CalcRun run = Calculate(in);
    ASSERT_TRUE(run.r.Ok);
    const auto& c = run.ctx;
    for (int k = 0; k < c.nStations; ++k)
      EXPECT_NEAR(run.r.wFin[k] - 1000 * c.wGFin[k], run.r.wInst[k] - 1000 * c.wGInst[k], 1e-9)
          << tip << " " << k;
  }
}

TEST(Deflections, ZeroLimitIsACalculationError) {
  TInput in = SingleSpan(0, 8);
  in.limQ = 0;
  TResults r;
  std::vector<std::string> lines;
  EXPECT_THROW(RunCalculation(in, r, lines), std::exception);
  EXPECT_FALSE(r.Ok);
}
