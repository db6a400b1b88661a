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
  ASSERT_TRUE(run.results.Design.ConcreteConcrete.has_value());
  const TCcBendingSection& span = run.results.Design.ConcreteConcrete->Bending.Spans[0];
  EXPECT_NEAR(span.MRd, 330.9, 1.0);
  EXPECT_NEAR(span.NeutralAxis, 29.3, 0.3);
  // All three rows lie below the axis and carry the tension: 1256,6 + 758,5 + 1090,5 mm².
  EXPECT_NEAR(span.AsTension, 1256.64 + 393 * 1.93 + 565 * 1.93, 0.01);
}

TEST(CcBending, SpanResistanceOfTheParabolaRectangleBlockInClosedForm) {
  // One hinged span of 6 m without slab bars: the precast bars alone carry the tension.
  // beff = 300 + 2·min(0,2·1100 + 0,1·6000; 0,2·6000; 1100) = 300 + 2·820 = 1940 mm.
  // Parabola-rectangle law, EN 1992-1-1, 3.1.7 (3.17), C30: n = 2, εc2 = 2 ‰, εcu2 = 3,5 ‰.
  // The parabola reaches fcd at 4/7·x below the axis: its part 2/3·4/7 = 8/21, the constant
  // part 3/7 = 9/21, together α = 17/21 of x·fcd; their moments about the axis
  // 8/21·5/14 + 9/21·11/14 = 139/294, so the force acts 1 − (139/294)/(17/21) = 99/238·x below
  // the slab top.
  //   T = As·fyd = 1256,637·434,783 = 546 364 N
  //   x = T/(17/21·1940·20) = 17,395 mm (within hc = 150 mm)
  //   εs = 3,5 ‰·(552 − 17,4)/17,4 = 107 ‰ > fyd/Es: the bars yield
  //   MRd = T·(552 − 99/238·x) = 546 364·544,764 = 297,64 kNm
  const auto run = RunCc([](TInput& in) {
    in.Rasponi = {6};
    in.AsTop = 0;
    in.AsBot = 0;
  });
  ASSERT_TRUE(run.results.Ok) << run.results.Msg;
  ASSERT_TRUE(run.results.Design.ConcreteConcrete.has_value());
  const TConcreteConcreteDesign& rec = *run.results.Design.ConcreteConcrete;
  ASSERT_EQ(rec.Sections.size(), 1u);
  EXPECT_DOUBLE_EQ(rec.Sections[0].beff, 1940);
  const double As = 4 * std::numbers::pi * 20 * 20 / 4, T = As * 500 / 1.15;
  const double x = T / (17.0 / 21 * 1940 * 20);
  const double MRd = T * (552 - 99.0 / 238 * x) / 1e6;
  ASSERT_EQ(rec.Bending.Spans.size(), 1u);
  const TCcBendingSection& span = rec.Bending.Spans[0];
  EXPECT_NEAR(span.NeutralAxis, x, 1e-4 * x);
  EXPECT_NEAR(span.MRd, MRd, 1e-5 * MRd);
  EXPECT_NEAR(span.EpsS1, 3.5 * (552 - x) / x, 1e-3 * span.EpsS1);  // [‰]
  EXPECT_DOUBLE_EQ(span.d, 552);
  EXPECT_DOUBLE_EQ(span.AsTension, As);
  EXPECT_TRUE(span.Ductile);
  EXPECT_FALSE(span.ZoneInPrecast);
  // At 0,5·L of the hinged span: MEd = (1,35·gk + 1,5·q)·L²/8 with gk = 5 + 12,75.
  EXPECT_DOUBLE_EQ(span.x, 3);
  const double MEd = (1.35 * 17.75 + 1.5 * 7.5) * 36 / 8;
  EXPECT_NEAR(span.MEd, MEd, 1e-9 * MEd);
  EXPECT_NEAR(span.Eta, MEd / MRd, 1e-4);
  EXPECT_TRUE(rec.Bending.Supports.empty());
}

TEST(CcBending, SupportSectionsTakeTheSlabBarsInTension) {
  // Over a support the section is mirrored: the slab's top row, 600 − (12/2 + 25) = 569 mm
  // below the compressed bottom of the precast beam, sets d; the slab rows over
  // beff = 300 + 2·min(0,2·1100 + 0,1·3750; 0,2·3750; 1100) = 1490 mm (Le = 0,25·(7 + 8) m)
  // carry the tension, the precast bars (1256,6 mm², 48 mm below the face) are compressed.
  // The block of the 300 mm wide C40 beam: 17/21·300·26,667 = 6476,2 N per mm of x;
  // a bar below the yield strain has σ = 3,5 ‰·Es·(dr − x)/x = 700·(dr − x)/x MPa.
  //   Defaults, (565 + 393)·1,49 = 1427,42 mm², both slab rows yield (T = 620 618 N), the
  //   precast bars stay elastic: 6476,2·x² − (T − 1256,6·700)·x − 1256,6·700·48 = 0,
  //   x = 63,19 mm, x/d = 0,11: ductile.
  //   3000 and 1500 mm²/m: the top row (4470 mm²) and the precast bars yield, the bottom
  //   row (2235 mm² at dr = 481 mm) does not: 6476,2·x² − (4470·434,78 − 1256,6·434,78 −
  //   2235·700)·x − 2235·700·481 = 0, x = 328,20 mm, x/d = 0,58 > 0,45: not ductile.
  struct Case {
    double AsTop, AsBot, x;
    bool ductile;
  } cases[] = {{565, 393, 63.19, true}, {3000, 1500, 328.20, false}};
  for (const auto& k : cases) {
    const auto run = RunCc([&](TInput& in) {
      in.AsTop = k.AsTop;
      in.AsBot = k.AsBot;
    });
    ASSERT_TRUE(run.results.Ok) << run.results.Msg;
    ASSERT_TRUE(run.results.Design.ConcreteConcrete.has_value());
    const auto& supports = run.results.Design.ConcreteConcrete->Bending.Supports;
    ASSERT_EQ(supports.size(), 2u);
    const TCcBendingSection& s = supports[0];
    EXPECT_EQ(s.Index, 1) << k.AsTop;
    EXPECT_DOUBLE_EQ(s.x, 7);
    EXPECT_DOUBLE_EQ(s.d, 569);
    EXPECT_NEAR(s.AsTension, (k.AsTop + k.AsBot) * 1.49, 1e-9 * s.AsTension) << k.AsTop;
    EXPECT_NEAR(s.NeutralAxis, k.x, 0.02) << k.AsTop;
    EXPECT_LT(s.MEd, 0);
    EXPECT_EQ(s.Ductile, k.ductile) << k.AsTop << " x = " << s.NeutralAxis;
    EXPECT_EQ(s.Ductile, s.NeutralAxis / s.d <= 0.45);
    // The line of support 2 is followed by the warning exactly when it is not ductile.
    const int line = FindLine(run.lines, "Ležaj 2: x = ");
    ASSERT_GE(line, 0);
    EXPECT_EQ(run.lines[line + 1] == "  UPOZORENJE: x/d > 0,45 - nedovoljna duktilnost.",
              !k.ductile);
  }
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
