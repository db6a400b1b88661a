// The construction stage of an unpropped precast beam: the precast section
// alone on a state prepared as the calculation prepares it, against hand
// calculations.
#include "design/concrete_concrete/construction_stage.h"

#include <gtest/gtest.h>
#include <string>

#include "core/input.h"
#include "core/report_state.h"
#include "design/context.h"
#include "support/check_records.h"
#include "support/report_text.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

// The defaults of kind 1: precast 300×450 C40/50, 4φ20 at cBot 30 inside φ8
// stirrups, B500; slab B = 2500, hc = 150; γG = 1,35, γQ = 1,5; φ = 2,5.
CalcRun PrecastBeam(const TDoubleArr& spans, const std::function<void(TInput&)>& change = {}) {
  return CalculateDefaults(1, [&](TInput& in) {
    in.Rasponi = spans;
    if (change) change(in);
  });
}

TConcreteConstructionStageInput Placed(int montaza) {
  return {.qMont = 0.75, .w0 = 0, .Montaza = montaza};
}

// Loads: precast 0,30·0,45·25 = 3,375 kN/m, wet slab 2,5·0,15·25 = 9,375 kN/m,
// g1 = 12,75 kN/m; q1 = 0,75·2,5 = 1,875 kN/m; design 1,35·12,75 + 1,5·1,875
// = 20,025 kN/m.
constexpr double kG1 = 12.75, kQ1 = 1.875, kQd = 20.025;

// Uncracked precast section, Ecm = 22 000·4,8^0,3 = 35 220,5 MPa, αe = 5,6785,
// As = 4·π·10² = 1 256,64 mm² at 48 mm: A = 135 000 + 7 135,9 = 142 135,9 mm²,
// z = (135 000·225 + 7 135,9·48)/A = 216,114 mm,
// Ic = 300·450³/12 + 135 000·8,886² + 7 135,9·168,114² = 2,49046e9 mm⁴,
// EI = 35 220,5·2,49046e9·1e-9 = 87 715 kNm².
constexpr double kEI = 87715.15;

// w = 5·g1·L⁴/(384·EI) [mm]
double SpanDeflection(double L) { return 5 * kG1 * L * L * L * L / (384 * kEI) * 1000; }

}  // namespace

TEST(PrecastConstructionStage, ResistancesOfThePrecastSection) {
  // Bending, EN 1992-1-1 6.1 with the parabola-rectangle law (C40: the block's
  // force 17/21·b·x·fcd at 99/238·x): d = 450 − (30 + 8 + 10) = 402 mm,
  // Fs = 1 256,64·500/1,15 = 546 364 N (yields: εs = 3,5‰·(402 − 84,37)/84,37
  // = 13,2‰), x = 546 364/(17/21·300·26,667) = 84,365 mm,
  // MRd = 546 364·(402 − 0,41597·84,365) = 200,46 kNm.
  // Shear, 6.2.2: k = 1 + √(200/402) = 1,70535, ρl = 1 256,64/(300·402)
  // = 0,010420, VRd,c = 0,12·1,70535·(100·0,010420·40)^⅓·300·402 = 85,57 kN.
  // 6.2.3: ν = 0,6(1 − 40/250) = 0,504, z = 0,9·402 = 361,8 mm, the strut
  // 300·361,8·0,504·26,667 = 1 458,8 kN far above VEd: cot θ = 2,5,
  // VRd,max = 1 458,8/2,9 = 503,03 kN; VEd < VRd,c: the minimum stirrups
  // 0,08·√40/500·300 = 303,58 mm²/m.
  CalcRun run = PrecastBeam({6});
  const TConcreteConstructionStage s = ComputeConcreteConstructionStage(run.ctx, Placed(0));
  EXPECT_NEAR(s.d, 402, 1e-9);
  EXPECT_NEAR(s.EI, kEI, 0.001 * kEI);
  ASSERT_EQ(s.Spans.size(), 1u);
  EXPECT_NEAR(s.Spans[0].MRd, 200.46, 0.003 * 200.46);
  EXPECT_NEAR(s.Spans[0].NeutralAxis, 84.37, 0.01 * 84.37);
  EXPECT_NEAR(s.VRdc, 85.57, 0.01);
  ASSERT_EQ(s.Shear.size(), 1u);
  EXPECT_DOUBLE_EQ(s.Shear[0].CotTheta, 2.5);
  EXPECT_NEAR(s.Shear[0].VRdMax, 503.03, 0.01);
  EXPECT_NEAR(s.Shear[0].AswRequired, 303.58, 0.01);
  EXPECT_NEAR(s.Shear[0].Eta, s.Shear[0].VEd / 503.03, 1e-5);
}

TEST(PrecastConstructionStage, SingleSpanMomentShearAndDeflection) {
  // L = 6 m: MEd = 20,025·6²/8 = 90,1125 kNm at midspan, VEd = 20,025·3
  // = 60,075 kN; w1 = 5·12,75·6⁴/(384·87 715) = 2,453 mm, precamber 5 mm.
  // The precast beam and the wet slab weigh on it even where the composite
  // analysis leaves the self-weight out.
  CalcRun run = PrecastBeam({6}, [](TInput& in) { in.VlTezina = false; });
  for (const int montaza : {kMontazaSimple, kMontazaContinuous}) {
    SCOPED_TRACE(montaza);
    const TConcreteConstructionStage s =
        ComputeConcreteConstructionStage(run.ctx, Placed(montaza));
    EXPECT_NEAR(s.g1, kG1, 1e-12);
    EXPECT_NEAR(s.q1, kQ1, 1e-12);
    ASSERT_EQ(s.Spans.size(), 1u);
    EXPECT_NEAR(s.Spans[0].MEd, kQd * 36 / 8, 1e-4);
    EXPECT_NEAR(s.Spans[0].x, 3, 1e-12);
    EXPECT_TRUE(s.Supports.empty());
    EXPECT_NEAR(s.Shear[0].VEd, kQd * 3, 1e-4);
    ASSERT_EQ(s.w1.size(), 1u);
    EXPECT_NEAR(s.w1[0], SpanDeflection(6), 0.002 * SpanDeflection(6));
    EXPECT_DOUBLE_EQ(s.Precamber[0], 5);
  }
}

TEST(PrecastConstructionStage, TwoSpansPlacedSimplySupportedOrContinuous) {
  // 2 × 6 m. Simply supported: each span alone, qd·L²/8 = 90,1125 kNm in
  // each, no moment over the middle support, w1 of a single span.
  // Continuous: the support moment of two equal spans, both loaded (the worst
  // arrangement for hogging), −qd·L²/8 = −90,1125 kNm; the precast beam has no
  // top bars, so the support has no resistance and its check fails.
  CalcRun run = PrecastBeam({6, 6});
  const TConcreteConstructionStage simple =
      ComputeConcreteConstructionStage(run.ctx, Placed(kMontazaSimple));
  EXPECT_FALSE(simple.Continuous);
  EXPECT_TRUE(simple.Supports.empty());
  ASSERT_EQ(simple.Spans.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(simple.Spans[i].MEd, kQd * 36 / 8, 1e-4);
    EXPECT_NEAR(simple.Spans[i].x, 6 * i + 3, 1e-12);
    EXPECT_NEAR(simple.w1[i], SpanDeflection(6), 0.002 * SpanDeflection(6));
  }
  for (const double m : run.ctx.Stage.MEdMin) EXPECT_GE(m, -1e-9);
  // The stations are those of the composite beam's analysis.
  EXPECT_EQ(run.ctx.Stage.G.x, run.ctx.ResG.x);

  const TConcreteConstructionStage cont =
      ComputeConcreteConstructionStage(run.ctx, Placed(kMontazaContinuous));
  EXPECT_TRUE(cont.Continuous);
  ASSERT_EQ(cont.Supports.size(), 1u);
  EXPECT_EQ(cont.Supports[0].Index, 1);
  EXPECT_NEAR(cont.Supports[0].x, 6, 1e-12);
  EXPECT_NEAR(cont.Supports[0].MEd, -kQd * 36 / 8, 1e-3);
  EXPECT_DOUBLE_EQ(cont.Supports[0].MRd, 0);
  EXPECT_GT(cont.Supports[0].Eta, 1);
  // Continuity relieves the spans: g1 alone gives w = g1·L⁴/(185·EI) at
  // 0,4215·L in a propped cantilever, less than the simple span's 5/384.
  EXPECT_NEAR(cont.w1[0], kG1 * 1296 / (185 * kEI) * 1000, 0.01 * cont.w1[0]);
  EXPECT_LT(cont.Spans[0].MEd, simple.Spans[0].MEd);
}

TEST(PrecastConstructionStage, SpansOfDifferentLengthPlacedSimplySupported) {
  // The defaults' 7 + 8 + 7 m, each span alone: qd·L²/8 = 122,65 / 160,20 /
  // 122,65 kNm and w1 = 4,544 / 7,752 / 4,544 mm (5·g1·L⁴/384EI).
  CalcRun run = PrecastBeam({7, 8, 7});
  const TConcreteConstructionStage s =
      ComputeConcreteConstructionStage(run.ctx, Placed(kMontazaSimple));
  const double L[] = {7, 8, 7};
  ASSERT_EQ(s.Spans.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(s.Spans[i].MEd, kQd * L[i] * L[i] / 8, 1e-4);
    EXPECT_NEAR(s.Shear[i].VEd, kQd * L[i] / 2, 1e-4);
    EXPECT_NEAR(s.w1[i], SpanDeflection(L[i]), 0.002 * SpanDeflection(L[i]));
  }
  EXPECT_DOUBLE_EQ(s.Precamber[1], 10);
}

TEST(PrecastConstructionStage, StressesAndCrackWidthOfTheCrackedSection) {
  // L = 6 m, simply supported: Mqp = g1·L²/8 = 57,375 kNm (ψ2 = 0 on q1),
  // Mk = (g1 + q1)·L²/8 = 65,8125 kNm. Long-term αe = 200 000·3,5/35 220,5
  // = 19,875: 150·x² = 19,875·1 256,64·(402 − x) → x = 188,53 mm,
  // Icr = 300·x³/3 + 19,875·1 256,64·213,47² = 1,80822e9 mm⁴;
  // σc,qp = 57,375e6·188,53/Icr = 5,982 MPa, σs,qp = 19,875·57,375e6·213,47/Icr
  // = 134,62 MPa. Characteristic, the worse modulus for each: σc short-term
  // (x = 116,53, Icr = 7,3976e8) 65,8125e6·116,53/Icr = 10,367 MPa, σs
  // long-term 154,42 MPa.
  // 7.3.4: hc,eff = min(2,5·48; (450 − 188,53)/3; 225) = 87,157 mm,
  // ρp,eff = 1 256,64/(300·87,157) = 0,048060, sr,max = 3,4·38 + 0,17·20/0,04806
  // = 199,94 mm, fctm = 0,3·40^⅔ = 3,5088: εsm − εcm = max((134,62 − 0,4·3,5088/
  // 0,04806·(1 + 5,6785·0,04806))/200 000; 0,6·134,62/200 000) = 4,873e-4,
  // wk = 0,0974 mm.
  CalcRun run = PrecastBeam({6});
  const TConcreteConstructionStage s =
      ComputeConcreteConstructionStage(run.ctx, Placed(kMontazaSimple));
  ASSERT_EQ(s.Stresses.size(), 1u);
  const TPrecastStageStresses& r = s.Stresses[0];
  EXPECT_NEAR(r.Mqp, 57.375, 1e-6);
  EXPECT_NEAR(r.Mk, 65.8125, 1e-6);
  EXPECT_NEAR(r.SigmaCQp, 5.982, 0.002 * 5.982);
  EXPECT_NEAR(r.SigmaSQp, 134.62, 0.002 * 134.62);
  EXPECT_NEAR(r.SigmaC, 10.367, 0.002 * 10.367);
  EXPECT_NEAR(r.SigmaS, 154.42, 0.002 * 154.42);
  EXPECT_NEAR(r.srMax, 199.94, 0.002 * 199.94);
  EXPECT_NEAR(r.wk, 0.0974, 0.002);
}

TEST(PrecastConstructionStage, ReportSectionAndRecord) {
  CalcRun done = PrecastBeam({6, 6}, [](TInput& in) { in.VlTezina = false; });
  TCalcContext c = done.ctx;
  ReportState() = TReportState{};
  DesignConcreteConstructionStage(c, {.qMont = 0.75, .w0 = 15, .Montaza = kMontazaContinuous});
  const auto lines = ReportState().Lines;
  const auto checks = ReportState().Checks;
  ReportState() = TReportState{};
  ASSERT_TRUE(c.Design.ConcreteConstruction.has_value());
  const TConcreteConstructionStage& s = *c.Design.ConcreteConstruction;
  EXPECT_DOUBLE_EQ(s.w0, 15);

  EXPECT_EQ(lines.front(), "#2 Faza građenja (nepoduprto)");
  EXPECT_EQ(CountLines(lines, "NAPOMENA: vlastita težina predgotovljene grede"), 1);
  EXPECT_TRUE(HasLine(lines, "Izvedeno nadvišenje: w0 = 15 mm."));
  // Every check names its clause, in the record and on its line.
  struct TCase {
    std::string name, clause;
  };
  const std::string stage = "Faza građenja: ";
  int expected = 0;
  for (const std::string span : {"1", "2"})
    for (const TCase& k : {TCase{"savijanje polje ", "EN 1992-1-1, 6.1"},
                           TCase{"tlačna dijagonala raspon ", "EN 1992-1-1, 6.2.3"},
                           TCase{"tlak u betonu (karakt.) polje ", "EN 1992-1-1, 7.2(2)"},
                           TCase{"tlak u betonu (nazovistalno) polje ", "EN 1992-1-1, 7.2(3)"},
                           TCase{"naprezanje armature (karakt.) polje ", "EN 1992-1-1, 7.2(5)"},
                           TCase{"širina pukotina polje ", "EN 1992-1-1, 7.3.4"}}) {
      SCOPED_TRACE(k.name + span);
      EXPECT_EQ(CheckNamed(checks, stage + k.name + span).Clause, k.clause);
      EXPECT_EQ(CountLines(lines, stage + k.name + span + " (" + k.clause + "): "), 1);
      ++expected;
    }
  // The support without resistance fails plainly.
  const TCheck support = CheckNamed(checks, stage + "savijanje ležaj 2");
  EXPECT_EQ(support.Clause, "EN 1992-1-1, 6.1");
  EXPECT_FALSE(support.Satisfied);
  EXPECT_NEAR(ValuesOf(checks, stage + "savijanje ležaj 2").Ed, kQd * 36 / 8, 1e-3);
  EXPECT_EQ(static_cast<int>(checks.size()), expected + 1);
}
