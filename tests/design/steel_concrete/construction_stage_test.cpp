// The construction stage of an unpropped beam: the bare steel beam on a state
// prepared as the calculation prepares it, against hand calculations.
#include "design/steel_concrete/construction_stage.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/report.h"
#include "core/report_state.h"
#include "design/context.h"
#include "support/check_records.h"
#include "support/report_text.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

// IPE 300 as plates; its root radius 15 mm goes with the stage's input.
void Ipe300S235(TInput& in) {
  in.ha = 300;
  in.bft = in.bfb = 150;
  in.tft = in.tfb = 10.7;
  in.tw = 7.1;
  in.fy = 235;
}

// The state of a steel-concrete beam of the defaults (B = 2500, hc = 120,
// γG = 1,35, γQ = 1,5) with an IPE 300 of S235 over the spans given.
CalcRun Ipe300Beam(const TDoubleArr& spans, const std::function<void(TInput&)>& change = {}) {
  return CalculateDefaults(0, [&](TInput& in) {
    Ipe300S235(in);
    in.Rasponi = spans;
    if (change) change(in);
  });
}

TConstructionStageInput RolledIpe300(double Lbok) {
  return TConstructionStageInput{.qMont = 0.75, .Lbok = Lbok, .w0 = 0, .r = 15};
}

// The loads of the stage with the defaults' slab:
// steel plates 2·150·10,7 + 278,6·7,1 = 5 188,06 mm² → 0,407263 kN/m (78,5 kN/m³);
// wet slab 2,5·0,12·25 = 7,5 kN/m; g1 = 7,907263 kN/m; q1 = 0,75·2,5 = 1,875 kN/m;
// design 1,35·7,907263 + 1,5·1,875 = 13,487305 kN/m.
constexpr double kG1 = 7.907263, kQ1 = 1.875, kQd = 13.487305;

}  // namespace

TEST(ConstructionStage, ResistancesOfTheBareIpe300) {
  // EN 10365 IPE 300: Wpl = 628,4 cm³, Avz = 25,68 cm² (A − 2b·tf + (tw + 2r)·tf).
  // Mpl,Rd = 628,4e3·235/1,0 = 147,67 kNm; rolled Vpl,Rd = 2 568·235/√3 = 348,42 kN;
  // the same plates welded: Av = hw·tw = 278,6·7,1 = 1 978,06 mm², Vpl,Rd = 268,38 kN.
  CalcRun run = Ipe300Beam({6});
  struct TCase {
    double r;
    double VplRd;
  };
  for (const TCase k : {TCase{15, 348.42}, TCase{0, 268.38}}) {
    SCOPED_TRACE(k.r);
    const TSteelConstructionStage s =
        ComputeSteelConstructionStage(run.ctx, {.qMont = 0.75, .Lbok = 0, .w0 = 0, .r = k.r});
    EXPECT_EQ(s.Rolled, k.r > 0);
    EXPECT_NEAR(s.VplRd, k.VplRd, 0.002 * k.VplRd);
    // Outstand (150 − 7,1 − 2r)/2/10,7 ≤ 9: class 1 either way.
    EXPECT_EQ(s.Sagging.Class, 1);
    EXPECT_EQ(s.Hogging.Class, 1);
  }
  const TSteelConstructionStage s = ComputeSteelConstructionStage(run.ctx, RolledIpe300(0));
  EXPECT_NEAR(s.Sagging.McRd, 147.67, 0.002 * 147.67);
  EXPECT_NEAR(s.Hogging.McRd, 147.67, 0.002 * 147.67);
}

TEST(ConstructionStage, SingleSpanMomentShearAndDeflection) {
  // L = 6 m simply supported: MEd = 13,487305·6²/8 = 60,693 kNm at midspan,
  // VEd = 13,487305·3 = 40,462 kN at the supports.
  // w1 = 5·g1·L⁴/(384·Ea·Ia) = 5·7,907263·1 296/(384·210 000·8 356e4·1e-9)
  //    = 7,604 mm (Ia of the profile table, 8 356 cm⁴); precamber 10 mm.
  CalcRun run = Ipe300Beam({6}, [](TInput& in) { in.VlTezina = false; });
  const TSteelConstructionStage s = ComputeSteelConstructionStage(run.ctx, RolledIpe300(0));
  // The steel and the wet slab weigh on the bare beam even where the composite
  // analysis leaves the self-weight out.
  EXPECT_NEAR(s.g1, kG1, 1e-6);
  EXPECT_NEAR(s.q1, kQ1, 1e-12);
  ASSERT_EQ(s.Spans.size(), 1u);
  EXPECT_NEAR(s.Spans[0].MEd, kQd * 36 / 8, 1e-4);
  EXPECT_NEAR(s.Spans[0].x, 3, 1e-12);
  EXPECT_TRUE(s.Supports.empty());
  ASSERT_EQ(s.SpanShear.size(), 1u);
  EXPECT_NEAR(s.SpanShear[0].VEd, kQd * 3, 1e-4);
  EXPECT_NEAR(s.Ia, 8356e4, 0.001 * 8356e4);
  ASSERT_EQ(s.w1.size(), 1u);
  EXPECT_NEAR(s.w1[0], 7.604, 0.002 * 7.604);
  EXPECT_DOUBLE_EQ(s.Precamber[0], 10);
  // No hogging and the top flange held all along: nothing can buckle.
  EXPECT_TRUE(s.Ltb.empty());
}

TEST(ConstructionStage, LtbOfASingleSpanBetweenTheSupports) {
  // Lbok = L = 6 m: one segment, forks at the supports, parabolic moment of
  // the design load on the top flange (zg = 150 mm above the shear centre).
  // ENV 1993-1-1 F.1.2, C1 = 1,127, C2 = 0,454 with the profile table's
  // Iz, It, Iw: Mcr = 1,127·347 624·(√(67 733 + 68,1²) − 68,1) = 78,71 kNm.
  // 6.3.2.3, rolled, h/b = 2 → curve b: λLT = √(147,674/78,71) = 1,3697;
  // Φ = 0,5(1 + 0,34·0,9697 + 0,75·1,8762) = 1,3684; χLT = 0,4876;
  // Mb,Rd = 0,4876·147,674 = 72,01 kNm; MEd = 60,69 kNm.
  CalcRun run = Ipe300Beam({6});
  const TSteelConstructionStage s = ComputeSteelConstructionStage(run.ctx, RolledIpe300(6));
  ASSERT_EQ(s.Ltb.size(), 1u);
  const TConstructionLtb& l = s.Ltb[0];
  EXPECT_FALSE(l.HoggingRegion);
  EXPECT_FALSE(l.BottomCompressed);
  EXPECT_DOUBLE_EQ(l.x0, 0);
  EXPECT_DOUBLE_EQ(l.x1, 6);
  EXPECT_EQ(l.Curve, 'b');
  EXPECT_NEAR(l.Mcr, 78.71, 0.02 * 78.71);
  EXPECT_NEAR(l.LambdaLT, 1.3697, 0.01 * 1.3697);
  EXPECT_NEAR(l.MbRd, 72.01, 0.015 * 72.01);
  EXPECT_NEAR(l.MEd, kQd * 36 / 8, 1e-3);
  EXPECT_NEAR(l.Eta, l.MEd / l.MbRd, 1e-12);

  // Restraints every 2 m: three segments, the middle one (largest moment) checked.
  const TSteelConstructionStage thirds = ComputeSteelConstructionStage(run.ctx, RolledIpe300(2));
  ASSERT_EQ(thirds.Ltb.size(), 1u);
  EXPECT_EQ(thirds.Ltb[0].Segment, 1);
  EXPECT_EQ(thirds.Ltb[0].Segments, 3);
  EXPECT_NEAR(thirds.Ltb[0].x0, 2, 1e-12);
  EXPECT_NEAR(thirds.Ltb[0].x1, 4, 1e-12);
  EXPECT_GT(thirds.Ltb[0].Mcr, 2 * l.Mcr);
}

TEST(ConstructionStage, TwoSpansWithTheTopFlangeHeldBuckleOnlyInHogging) {
  // 2 × 6 m under the full design load: the support moment −qd·L²/8 = −60,693 kNm
  // (both spans loaded is the worst hogging arrangement).
  CalcRun run = Ipe300Beam({6, 6});
  // Restraints every 5 cm (120 to a span) hold the top flange as if all along.
  for (const double Lbok : {0.0, 0.05}) {
    SCOPED_TRACE(Lbok);
    const TSteelConstructionStage s = ComputeSteelConstructionStage(run.ctx, RolledIpe300(Lbok));
    ASSERT_EQ(s.Supports.size(), 1u);
    EXPECT_EQ(s.Supports[0].Index, 1);
    EXPECT_NEAR(s.Supports[0].MEd, -kQd * 36 / 8, 1e-3);
    // Each span as a whole, the top flange held all along: only the bottom flange
    // near the internal support can buckle, under the support moment.
    ASSERT_EQ(s.Ltb.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      const TConstructionLtb& l = s.Ltb[i];
      EXPECT_EQ(l.Span, i);
      EXPECT_TRUE(l.HoggingRegion);
      EXPECT_TRUE(l.BottomCompressed);
      EXPECT_DOUBLE_EQ(l.x0, 6.0 * i);
      EXPECT_DOUBLE_EQ(l.x1, 6.0 * (i + 1));
      EXPECT_NEAR(l.MEd, kQd * 36 / 8, 1e-3);
      EXPECT_TRUE(std::isfinite(l.Mcr));
    }
  }
}

TEST(ConstructionStage, EndSpansOfASymmetricBeamBuckleAlike) {
  // 6 + 7 + 6 m: the end spans are mirror images, so are their hogging
  // regions and their sagging segments; 6 + 7 + 5,5 m: the last span is
  // shorter and less loaded, its critical moment its own.
  struct TCase {
    TDoubleArr spans;
    bool alike;
  };
  for (const TCase& k : {TCase{{6, 7, 6}, true}, TCase{{6, 7, 5.5}, false}}) {
    SCOPED_TRACE(k.spans.back());
    CalcRun run = Ipe300Beam(k.spans);
    const TSteelConstructionStage s = ComputeSteelConstructionStage(run.ctx, RolledIpe300(1.5));
    // Per span the sagging segment of the largest moment and the span as a whole.
    ASSERT_EQ(s.Ltb.size(), 6u);
    for (int j = 0; j < 2; ++j) {
      const TConstructionLtb &first = s.Ltb[j], &last = s.Ltb[4 + j];
      EXPECT_EQ(first.HoggingRegion, last.HoggingRegion);
      if (k.alike) {
        EXPECT_NEAR(last.x1, 19 - first.x0, 1e-9);
        EXPECT_NEAR(last.Mcr, first.Mcr, 1e-6 * first.Mcr);
        EXPECT_NEAR(last.Eta, first.Eta, 1e-6 * first.Eta);
      } else {
        EXPECT_GT(std::fabs(last.Mcr - first.Mcr), 0.01 * first.Mcr);
      }
    }
  }
}

TEST(ConstructionStage, SlenderFlangesUseTheElasticModulus) {
  // Welded 400 × b × 12 / 8, S235 (ε = 1), web c/t = 376/8 = 47 (class 1):
  // b = 300: flange c/t = 146/12 = 12,17, class 3; b = 400: 196/12 = 16,33, class 4.
  // Iy = 2·(b·12³/12 + b·12·194²) + 8·376³/12, Wel = Iy/200:
  //   b = 300: 306 503 851 mm⁴, Wel = 1 532 519 mm³, Mc,Rd = 360,14 kNm;
  //   b = 400: 396 859 051 mm⁴, Wel = 1 984 295 mm³, Mc,Rd = 466,31 kNm.
  struct TCase {
    double b;
    int cls;
    double McRd;
  };
  for (const TCase k : {TCase{300, 3, 360.14}, TCase{400, 4, 466.31}}) {
    SCOPED_TRACE(k.b);
    CalcRun run = CalculateDefaults(0, [&](TInput& in) {
      in.ha = 400;
      in.bft = in.bfb = k.b;
      in.tft = in.tfb = 12;
      in.tw = 8;
      in.fy = 235;
    });
    const TSteelConstructionStage s =
        ComputeSteelConstructionStage(run.ctx, {.qMont = 0.75, .Lbok = 2, .w0 = 0, .r = 0});
    EXPECT_EQ(s.Sagging.FlangeClass, k.cls);
    EXPECT_EQ(s.Sagging.WebClass, 1);
    EXPECT_EQ(s.Sagging.Class, k.cls);
    EXPECT_NEAR(s.Sagging.McRd, k.McRd, 0.01);
    EXPECT_NEAR(s.Spans[0].MRd, k.McRd, 0.01);
    // Lateral-torsional buckling with Wel as well: Mb,Rd = χLT·Wel·fy/γM1.
    ASSERT_FALSE(s.Ltb.empty());
    for (const TConstructionLtb& l : s.Ltb) EXPECT_NEAR(l.MbRd / l.ChiLT, k.McRd, 0.01);
    // Class 4 is checked with Wel only under a warning.
    ReportState() = TReportState{};
    WriteSteelConstructionStage(run.ctx, s);
    EXPECT_EQ(CountLines(ReportState().Lines, "UPOZORENJE: čelični presjek je klase 4"),
              k.cls == 4 ? 1 : 0);
    ReportState() = TReportState{};
  }
}

TEST(ConstructionStage, ShearReducesTheMomentOverASupport) {
  // EN 1993-1-1, 6.2.8: a heavy construction load on 2 × 2 m makes VEd at the
  // internal support exceed half of Vpl,Rd: there ρ = (2·VEd/Vpl,Rd − 1)² and,
  // class 1, MV,Rd = (Wpl − ρ·Aw²/(4tw))·fy/γM0 with Aw = 278,6·7,1 = 1 978,06 mm².
  CalcRun run = Ipe300Beam({2, 2});
  const TSteelConstructionStage s =
      ComputeSteelConstructionStage(run.ctx, {.qMont = 40, .Lbok = 0, .w0 = 0, .r = 15});
  ASSERT_EQ(s.Supports.size(), 1u);
  const TConstructionBending& b = s.Supports[0];
  // Two equal spans, both loaded: the support shear 5/8·qd·L.
  const double qd = 1.35 * kG1 + 1.5 * 40 * 2.5;
  EXPECT_NEAR(b.VEd, 5.0 / 8 * qd * 2, 1e-3);
  ASSERT_TRUE(b.ShearInteraction);
  const double rho = std::pow(2 * b.VEd / s.VplRd - 1, 2);
  EXPECT_NEAR(b.Rho, rho, 1e-12);
  EXPECT_NEAR(b.MRd, (s.Wpl - rho * 1978.06 * 1978.06 / (4 * 7.1)) * 235 / 1e6, 1e-3);
  // Midspan sections carry little shear: no interaction there.
  EXPECT_FALSE(s.Spans[0].ShearInteraction);
  EXPECT_DOUBLE_EQ(s.Spans[0].MRd, s.Sagging.McRd);
}

TEST(ConstructionStage, ReportSectionAndRecord) {
  CalcRun done = Ipe300Beam({6, 6});
  TCalcContext c = done.ctx;
  ReportState() = TReportState{};
  DesignSteelConstructionStage(c, {.qMont = 0.75, .Lbok = 0, .w0 = 20, .r = 15});
  const auto lines = ReportState().Lines;
  const auto checks = ReportState().Checks;
  ReportState() = TReportState{};
  ASSERT_TRUE(c.Design.SteelConstruction.has_value());
  const TSteelConstructionStage& s = *c.Design.SteelConstruction;
  EXPECT_DOUBLE_EQ(s.w0, 20);

  EXPECT_EQ(lines.front(), "#2 Faza građenja (nepoduprto)");
  EXPECT_TRUE(HasLine(lines, "Izvedeno nadvišenje: w0 = 20 mm."));
  // Every check names its clause, in the record and on its line.
  struct TCase {
    std::string name, clause;
  };
  const std::string stage = "Faza građenja: ";
  for (const TCase& k :
       {TCase{"savijanje polje 1", "EN 1993-1-1, 6.2.5"},
        TCase{"savijanje polje 2", "EN 1993-1-1, 6.2.5"},
        TCase{"savijanje ležaj 2", "EN 1993-1-1, 6.2.5"},
        TCase{"posmik raspon 1", "EN 1993-1-1, 6.2.6"},
        TCase{"posmik raspon 2", "EN 1993-1-1, 6.2.6"},
        TCase{"bočno-torzijsko izvijanje raspon 1, negativni momenti", "EN 1993-1-1, 6.3.2.3"},
        TCase{"bočno-torzijsko izvijanje raspon 2, negativni momenti", "EN 1993-1-1, 6.3.2.3"}}) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(CheckNamed(checks, stage + k.name).Clause, k.clause);
    EXPECT_EQ(CountLines(lines, stage + k.name + " (" + k.clause + "): "), 1);
  }
  EXPECT_EQ(checks.size(), 7u);
  // The support's check line carries the record's numbers.
  const TCheckValues v = ValuesOf(checks, stage + "savijanje ležaj 2");
  EXPECT_NEAR(v.Ed, kQd * 36 / 8, 1e-3);
  EXPECT_DOUBLE_EQ(v.Rd, s.Supports[0].MRd);
}
