#include "design/concrete_concrete/shear.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "cc_run.h"
#include "support/check_records.h"

using namespace kambrel;
using namespace kambrel::testing_support;
using kambrel::test::RunCc;

TEST(CcShear, CotThetaBranches) {
  struct Case {
    double a, cot;
  } cases[] = {
      {10.0, 2.5},  {2.9, 2.5},  // = 2,5 + 1/2,5: the limit itself
      {2.5, 2.0},                // (2,5 + √(6,25 − 4))/2
      {2.0, 1.0},                // (2 + 0)/2 through the formula
      {1.999, 1.0},              // strut overloaded
      {0.0, 1.0},
  };
  for (const auto& k : cases) EXPECT_NEAR(StrutCotTheta(k.a), k.cot, 1e-12) << k.a;
  // Just below 2,9 the root continues towards 2,5 (cot θ + 1/cot θ = a).
  const double c = StrutCotTheta(2.89);
  EXPECT_LT(c, 2.5);
  EXPECT_NEAR(c + 1 / c, 2.89, 1e-12);
}

TEST(CcShear, ConcreteResistanceAndTableOfTheDefaults) {
  // d = 552 mm, bw = 300 mm, C40, 4Ø20 (EN 1992-1-1, 6.2.2):
  //   k = 1 + √(200/552) = 1,602;  ρl = 1256,6/(300·552) = 0,0076 (< 0,02)
  //   VRd,c = 0,12·1,602·(100·0,00759·40)^(1/3)·300·552 = 0,1922·3,119·165 600 N = 99,3 kN
  //   (vmin = 0,035·1,602^1,5·√40 = 0,449 MPa does not govern).
  // Span 1: VEd = 152,8 kN (the internal-force table), z = 496,8 mm, ν = 0,6·(1 − 40/250) = 0,504,
  //   a = 300·496,8·0,504·26,67/152 800 = 13,1 ≥ 2,9 → cot θ = 2,5,
  //   VRd,max = 2003,3 kN/(2,5 + 0,4) = 690,8 kN,
  //   Asw/s = max(0,08·√40/500·300 = 0,3036; 152 800/(496,8·434,78·2,5) = 0,283) mm²/mm = 3,04
  //   cm²/m, s = 2·π·8²/4 / 0,3036 = 331 mm → 325, limited to min(0,75·552; 300) = 300.
  const auto run = RunCc();
  EXPECT_EQ(FirstLine(run.lines, "VRd,c = "), "VRd,c = 99,3 kN  (k = 1,602, {rho}l = 0,0076)");
  const int h = FindLine(run.lines, "|Raspon|VEd [kN]|cot{theta}|");
  ASSERT_GE(h, 0);
  EXPECT_EQ(run.lines[h + 1], "|1|152,8|2,50|690,7|3,04|{fi}8/300 (2-rezne)");
  EXPECT_EQ(run.lines[h + 4], "");  // three spans, then the table ends
  // The strut rows go to the summary only: VEd/VRd,max = 152,8/690,7 = 0,221.
  EXPECT_EQ(CountLines(run.lines, "Tlačna dijagonala"), 0);  // no check line of its own
  EXPECT_EQ(CountLines(run.lines, "|Tlačna dijagonala raspon "), 3);
  EXPECT_EQ(CountLines(run.lines, "|Tlačna dijagonala raspon 1|0,221|{OK}"), 1);
  // Its record keeps the forces of the table row.
  const TCheck strut = CheckNamed(run.results.Checks, "Tlačna dijagonala raspon 1");
  EXPECT_FALSE(strut.OwnLine);
  ASSERT_TRUE(strut.Values.has_value());
  EXPECT_EQ(strut.Values->EdSymbol, "VEd");
  EXPECT_EQ(strut.Values->RdSymbol, "VRd,max");
  EXPECT_EQ(strut.Values->Unit, "kN");
  EXPECT_NEAR(strut.Values->Rd, 690.8, 0.2);
  EXPECT_NEAR(strut.Eta, strut.Values->Ed / strut.Values->Rd, 1e-14);

  // The record keeps the same values unrounded.
  ASSERT_TRUE(run.results.Design.ConcreteConcrete.has_value());
  const TCcShear& rec = run.results.Design.ConcreteConcrete->Shear;
  const double k = 1 + std::sqrt(200.0 / 552), rhoL = 4 * std::numbers::pi * 100 / (300 * 552);
  EXPECT_DOUBLE_EQ(rec.k, k);
  EXPECT_DOUBLE_EQ(rec.RhoL, rhoL);
  EXPECT_NEAR(rec.VRdc, 0.12 * k * std::cbrt(100 * rhoL * 40) * 300 * 552 / 1000, 1e-9);
  EXPECT_DOUBLE_EQ(rec.Nu, 0.504);
  const double aswMin = 0.08 * std::sqrt(40.0) / 500 * 300 * 1000;  // [mm²/m]
  EXPECT_NEAR(rec.AswMin, aswMin, 1e-9);
  ASSERT_EQ(rec.Spans.size(), 3u);
  const TCcSpanShear& span = rec.Spans[0];
  EXPECT_EQ(span.CotTheta, 2.5);
  EXPECT_NEAR(span.VRdMax, 300 * 496.8 * 0.504 * 40 / 1.5 / 2.9 / 1000, 1e-9);
  EXPECT_NEAR(span.AswRequired, aswMin, 1e-9);
  EXPECT_EQ(span.sProvided, 300);
  EXPECT_EQ(span.Eta, strut.Eta);
}

TEST(CcShear, ZeroShearGivesMinimumStirrupsAndZeroStrutUtilisation) {
  // No load at all: a is taken with the divisor 1 N, cot θ = 2,5, Asw/s = (Asw/s)min.
  const auto run = RunCc([](TInput& in) {
    in.g = 0;
    in.q = 0;
    in.VlTezina = false;
  });
  ASSERT_TRUE(run.results.Ok);
  const int h = FindLine(run.lines, "|Raspon|VEd [kN]|cot{theta}|");
  ASSERT_GE(h, 0);
  EXPECT_EQ(run.lines[h + 1], "|1|0,0|2,50|690,7|3,04|{fi}8/300 (2-rezne)");
  EXPECT_EQ(CountLines(run.lines, "|Tlačna dijagonala raspon 2|0,000|{OK}"), 1);
  const TCheck strut = CheckNamed(run.results.Checks, "Tlačna dijagonala raspon 2");
  ASSERT_TRUE(strut.Values.has_value());
  EXPECT_EQ(strut.Values->Ed, 0);
  EXPECT_EQ(strut.Eta, 0);
}

TEST(CcShear, OverloadedStrutFailsInTheSummary) {
  // A narrow beam of weak concrete: bw·z·ν·fcd = 120·496,8·0,571·8 N = 272 kN, so
  // a = 272/152,8 < 2, cot θ = 1 and VRd,max = 136 kN < VEd.
  const auto run = RunCc([](TInput& in) {
    in.bw = 120;
    in.fckG = 12;
  });
  ASSERT_TRUE(run.results.Ok);
  const int h = FindLine(run.lines, "|Raspon|VEd [kN]|cot{theta}|");
  ASSERT_GE(h, 0);
  EXPECT_NE(run.lines[h + 1].find("|1,00|"), std::string::npos) << run.lines[h + 1];
  const TCheck strut = CheckNamed(run.results.Checks, "Tlačna dijagonala raspon 1");
  EXPECT_FALSE(strut.Satisfied);
  ASSERT_TRUE(strut.Values.has_value());
  EXPECT_NEAR(strut.Values->Rd, 136, 1);
  EXPECT_GT(strut.Values->Ed, strut.Values->Rd);
  EXPECT_GT(run.results.EtaMax, 1.0);
}
