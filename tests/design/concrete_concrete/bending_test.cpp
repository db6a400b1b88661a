#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "cc_run.h"
#include "design/concrete_concrete/concrete_concrete.h"
#include "support/check_records.h"

using namespace kambrel;
using namespace kambrel::testing_support;
using kambrel::test::RunCc;

TEST(CcBending, EffectiveDepthAndBottomBarsOfTheDefaults) {
  // d = hp + hc − (cBot + dSw + dBar/2) = 450 + 150 − (30 + 8 + 10) = 552 mm;
  // As = 4·π·20²/4 = 1256,64 mm² = 12,57 cm².
  const auto run = RunCc();
  ASSERT_TRUE(run.results.Ok);
  EXPECT_DOUBLE_EQ(EffDepthCC(run.results.Inp), 552.0);
  EXPECT_EQ(FirstLine(run.lines, "Donja armatura: "),
            "Donja armatura: 4{fi}20 = 12,57 cm{2};  statička visina d = 552,0 mm");
}

TEST(CcBending, MinimumReinforcementOfTheDefaults) {
  // fctm(C40) = 0,3·40^(2/3) = 3,5088 MPa (EN 1992-1-1, Table 3.1).
  // 0,26·fctm/fyk·bw·d = 0,26·3,5088/500·300·552 = 302,15 mm², above 0,0013·bw·d = 215,28 mm².
  // η = 302,15 / 1256,64 = 0,240.
  const auto run = RunCc();
  EXPECT_EQ(FirstLine(run.lines, "Minimalna uzdužna armatura:"),
            "Minimalna uzdužna armatura: As,min = 3,02 cm{2} {<=} As = 12,57 cm{2}   "
            "{eta} = 0,240  {OK}");
  EXPECT_EQ(CountLines(run.lines, "Minimalna uzdužna armatura:"), 1);
}

TEST(CcBending, NoBottomBarsGiveUtilisation99ForTheMinimum) {
  // Without precast bars the calculation later stops at the crack width; the
  // minimum check already shows the zero resistance, and its record is among
  // those handed back with the lines written so far.
  std::vector<std::string> lines;
  TResults results;
  TInput in;
  SetDecimalSeparator(',');
  SetDefaults(in, BeamKind::ConcreteConcrete);
  in.nBar = 0;
  EXPECT_THROW(RunCalculation(in, results, lines), CalcError);
  bool found = false;
  for (const auto& l : lines)
    if (l.rfind("Minimalna uzdužna armatura:", 0) == 0) {
      found = true;
      EXPECT_NE(l.find("As = 0,00 cm{2}   {eta} = 99,000  {NOK}"), std::string::npos) << l;
    }
  EXPECT_TRUE(found);
  const TCheck c = CheckNamed(results.Checks, "Minimalna uzdužna armatura");
  ASSERT_TRUE(c.Values.has_value());
  EXPECT_EQ(c.Values->Rd, 0);
  EXPECT_EQ(c.Eta, kEtaWithoutResistance);
  EXPECT_FALSE(c.Satisfied);
}

TEST(CcBending, SpanLinesAndChecksOfTheDefaults) {
  const auto run = RunCc();
  // Every span has its line and check, the interior supports theirs, the pinned ends none.
  for (const char* n : {"1", "2", "3"}) {
    EXPECT_EQ(CountLines(run.lines, std::string("Polje ") + n + " (x = "), 1) << n;
    EXPECT_EQ(CountLines(run.lines, std::string("Savijanje polje ") + n + ": MEd = "), 1) << n;
  }
  EXPECT_EQ(CountLines(run.lines, "Ležaj 2: x = "), 1);
  EXPECT_EQ(CountLines(run.lines, "Ležaj 3: x = "), 1);
  EXPECT_EQ(CountLines(run.lines, "Savijanje ležaj "), 2);
  EXPECT_EQ(CountLines(run.lines, "Ležaj 1: "), 0);
  EXPECT_EQ(CountLines(run.lines, "Ležaj 4: "), 0);
  // The default section is ductile and its compression zone stays in the slab.
  EXPECT_EQ(CountLines(run.lines, "  UPOZORENJE: x/d"), 0);
  EXPECT_EQ(CountLines(run.lines, "  NAPOMENA: tlačna zona"), 0);
  // The 7 m end span has its largest design moment 0,4·L from the pinned end.
  EXPECT_EQ(FirstLine(run.lines, "Polje 1 (x = ")
                .rfind("Polje 1 (x = 2,80 m): visina tlačne zone x = ", 0),
            0u);
}

TEST(CcBending, SpanResistanceByHand) {
  // Span 1, beff = 1930 mm, H = 600 mm, parabola-rectangle block in the C30 slab
  // (fcd = 20 MPa, α = 17/21, centroid 0,416·x below the top). Tension:
  //   4Ø20 at depth 552 mm: 1256,6 mm² · 434,78 MPa = 546,4 kN (yields),
  //   slab bottom row 393·1,93 = 758,5 mm² at depth 119 mm: 329,8 kN (yields),
  //   slab top row 565·1,93 = 1090,5 mm² at depth 31 mm, 1,6 mm below the axis:
  //   ε = 3,5 ‰·1,6/29,4 = 0,19 ‰, about 41 kN;  T ≈ 917 kN.
  //   x = 917 000 / (0,8095·20·1930) = 29,3 mm (the line prints 29,4).
  //   MRd = 546,4·(552 − 12,2) + 329,8·(119 − 12,2) + 41·(31 − 12,2) = 330,9 kNm.
  const auto run = RunCc();
  EXPECT_NEAR(ValuesOf(run.results.Checks, "Savijanje polje 1").Rd, 330.9, 1.0);
  EXPECT_NEAR(NumberAfter(FirstLine(run.lines, "Polje 1 (x = "), "zone x = "), 29.3, 0.3);
}

TEST(CcBending, SingleHingedSpanHasNoSupportBending) {
  const auto run = RunCc([](TInput& in) { in.Rasponi = {6}; });
  ASSERT_TRUE(run.results.Ok);
  EXPECT_EQ(CountLines(run.lines, "Savijanje ležaj"), 0);
  EXPECT_EQ(CountLines(run.lines, "Ležaj 1: x = "), 0);
  EXPECT_EQ(CountLines(run.lines, "Ležaj 2: x = "), 0);
}

TEST(CcBending, ClampedEndsAreCheckedLikeInteriorSupports) {
  const auto run = RunCc([](TInput& in) {
    in.Rasponi = {6, 6};
    in.ClampL = true;
    in.ClampR = true;
  });
  ASSERT_TRUE(run.results.Ok);
  for (const char* n : {"1", "2", "3"}) {
    EXPECT_EQ(CountLines(run.lines, std::string("Ležaj ") + n + ": x = "), 1) << n;
    EXPECT_EQ(CountLines(run.lines, std::string("Savijanje ležaj ") + n + ": MEd = "), 1) << n;
  }
}
