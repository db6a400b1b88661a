// An unpropped precast beam through the whole calculation: the precast beam
// alone carries g1 (its weight and the wet slab's) on the system it is placed
// on, the composite beam g and q; the design adds the two stages.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "calc/driver.h"
#include "core/report.h"
#include "design/context.h"
#include "support/check_records.h"
#include "support/report_text.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

// The defaults of kind 1: precast 300×450 C40/50, 4φ20 at cBot 30 inside φ8
// stirrups; slab B = 2500, hc = 150; γG = 1,35, γQ = 1,5; φ = 2,5. Ends
// simply supported.
TInput Precast(const TDoubleArr& spans, bool propped, int montaza = kMontazaSimple) {
  TInput in;
  SetDefaults(in, BeamKind::ConcreteConcrete);
  in.Rasponi = spans;
  in.ClampL = in.ClampR = false;
  in.Podupiranje = propped;
  in.Montaza = montaza;
  // Propped, the composite beam takes g alone, as it does unpropped: the two
  // composite analyses are the same and differ from unpropped by stage 1.
  in.VlTezina = false;
  return in;
}

// g1 = 0,30·0,45·25 + 2,5·0,15·25 = 3,375 + 9,375 = 12,75 kN/m.
constexpr double kG1 = 12.75;

// The stations of the middle support of two spans of 80 stations each.
constexpr int kLeftOfMiddle = 79, kRightOfMiddle = 80, kMidspan1 = 40;

}  // namespace

TEST(UnproppedPrecast, TwoSpansPlacedSimplySupportedAddOnlyStage2OverTheSupport) {
  // 2 × 6 m. Stage 1 on two simple spans: no moment over the middle support,
  // g1·L²/8 at midspan, shear ±g1·L/2 at the support. The composite support
  // moment of two equal spans with g and q on both (the worst arrangement):
  // −(γG·g + γQ·q)·L²/8; the composite midspan design moment gains γG·g1·L²/8.
  const double L = 6;
  const TInput in = Precast({L, L}, false);
  const CalcRun run = Calculate(in);
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const CalcRun propped = Calculate(Precast({L, L}, true));
  ASSERT_TRUE(propped.r.Ok) << propped.r.Msg;

  EXPECT_EQ(run.ctx.Stage.G.M[kLeftOfMiddle], 0.0);
  EXPECT_EQ(run.ctx.Stage.G.M[kRightOfMiddle], 0.0);
  ASSERT_TRUE(run.r.Design.ConcreteConcrete.has_value());
  const auto& supports = run.r.Design.ConcreteConcrete->Bending.Supports;
  ASSERT_EQ(supports.size(), 1u);
  const double stage2 = -(in.gG * in.g + in.gQ * in.q) * L * L / 8;
  EXPECT_NEAR(supports[0].MEd, stage2, 1e-3 * std::fabs(stage2));

  EXPECT_NEAR(run.r.MEdMax[kMidspan1] - propped.r.MEdMax[kMidspan1], in.gG * kG1 * L * L / 8,
              1e-6);
  // The precast beam's reaction shear passes the support section all the same.
  EXPECT_NEAR(run.ctx.VEdAbs[kLeftOfMiddle] - propped.ctx.VEdAbs[kLeftOfMiddle],
              in.gG * kG1 * L / 2, 1e-6);
  // The support reactions carry g1: Rg of the middle support gains g1·L.
  EXPECT_NEAR(run.r.Rgk[1] - propped.r.Rgk[1], kG1 * L, 1e-9);
  // Nor does stage 1 stress the support section.
  const auto& sls = run.r.Design.ConcreteConcrete->Serviceability.Supports.at(0);
  const auto& slsPropped = propped.r.Design.ConcreteConcrete->Serviceability.Supports.at(0);
  EXPECT_EQ(sls.SigmaC, slsPropped.SigmaC);
  EXPECT_EQ(sls.SigmaS, slsPropped.SigmaS);
}

TEST(UnproppedPrecast, TwoSpansPlacedContinuousAddBothStagesOverTheSupport) {
  // Placed continuous, stage 1 is a two-span beam too: −γG·g1·L²/8 more over
  // the middle support, −(γG·(g + g1) + γQ·q)·L²/8 in all.
  const double L = 6;
  const TInput in = Precast({L, L}, false, kMontazaContinuous);
  const CalcRun run = Calculate(in);
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const auto& supports = run.r.Design.ConcreteConcrete->Bending.Supports;
  ASSERT_EQ(supports.size(), 1u);
  const double both = -(in.gG * (in.g + kG1) + in.gQ * in.q) * L * L / 8;
  EXPECT_NEAR(supports[0].MEd, both, 1e-3 * std::fabs(both));
  // The bottom face over the support keeps stage 1's compression, on the
  // uncracked precast section (no top bars): M1 = −g1·L²/8 = −57,375 kNm,
  // centroid 216,114 mm above the bottom, Ic = 2,49046e9 mm⁴ (bars by
  // Es/Ecm): σc1 = 57,375e6·216,114/2,49046e9 = 4,979 MPa. The slab bars
  // were not there in stage 1.
  const CalcRun propped = Calculate(Precast({L, L}, true));
  const auto& sls = run.r.Design.ConcreteConcrete->Serviceability.Supports.at(0);
  const auto& slsPropped = propped.r.Design.ConcreteConcrete->Serviceability.Supports.at(0);
  EXPECT_NEAR(sls.SigmaC - slsPropped.SigmaC, 4.979, 0.005);
  EXPECT_EQ(sls.SigmaS, slsPropped.SigmaS);
}

TEST(UnproppedPrecast, SpanStressesAddStage1OnThePrecastSectionAlone) {
  // Single span of 6 m: Mg1 = g1·L²/8 = 57,375 kNm, characteristic and
  // quasi-permanent alike (the construction load has gone). On the cracked
  // precast section alone (d = 402 mm, As = 1 256,64 mm², b = 300 mm):
  // long-term αe = 200 000·3,5/35 220,5 = 19,875, x = 188,53 mm,
  // Icr = 1,80822e9 mm⁴: σs1 = αe·M1·(d − x)/Icr = 134,62 MPa,
  // σc1 = M1·x/Icr = 5,982 MPa; short-term αe = 5,6785, x = 116,53 mm,
  // Icr = 7,3976e8 mm⁴: σs1 = 125,72 MPa, σc1 = 9,038 MPa.
  // The bars: stage 1 plus the composite section's stress under Mk, Mqp (the
  // propped calculation of the same g and q), long-term governing.
  // The top of the precast beam: the composite section's neutral axis lies in
  // the slab, so stage 2 adds no compression there: σc1 alone.
  const double L = 6;
  const CalcRun run = Calculate(Precast({L}, false));
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const CalcRun propped = Calculate(Precast({L}, true));
  ASSERT_TRUE(propped.r.Ok) << propped.r.Msg;
  const auto& s = run.r.Design.ConcreteConcrete->Serviceability.Spans.at(0);
  const auto& p = propped.r.Design.ConcreteConcrete->Serviceability.Spans.at(0);
  EXPECT_NEAR(s.Mg1, kG1 * L * L / 8, 1e-6);
  EXPECT_NEAR(s.Mk, p.Mk, 1e-9);
  EXPECT_NEAR(s.SigmaSQp, p.SigmaSQp + 134.62, 0.01);
  EXPECT_NEAR(s.SigmaS, p.SigmaS + 134.62, 0.01);
  EXPECT_NEAR(s.SigmaCPrecastQp, 5.982, 0.001);
  EXPECT_NEAR(s.SigmaCPrecast, 9.038, 0.001);
  // The slab was wet in stage 1: its top keeps stage 2's stress alone.
  EXPECT_DOUBLE_EQ(s.SigmaC, p.SigmaC);
  EXPECT_DOUBLE_EQ(s.SigmaCQp, p.SigmaCQp);
  // The larger bar stress opens the cracks wider.
  EXPECT_GT(s.wk, p.wk);
  EXPECT_TRUE(HasLine(run.lines, "Polje 1: Mg1 = 57,4 kNm (predgotovljena greda), Mk = " +
                                     FmtNum(s.Mk, 1) + " kNm, Mqp = " + FmtNum(s.Mqp, 1) +
                                     " kNm (spregnuti presjek)"));
}

TEST(UnproppedPrecast, TheStageDeflectionCreepsInTheFinalDeflection) {
  // Single span of 6 m, the stage on the uncracked precast section
  // (EI = 87 715 kNm²): w1 = 5·g1·L⁴/(384·EI) = 2,453 mm short-term, and
  // (1 + φ)·w1 = 8,585 mm long-term (Ecm/(1 + φ)); the precamber made, 5 mm at
  // midspan, comes off both.
  const double L = 6;
  TInput in = Precast({L}, false);
  in.w0 = 5;
  const CalcRun run = Calculate(in);
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const CalcRun propped = Calculate(Precast({L}, true));
  EXPECT_NEAR(run.r.wInst[kMidspan1] - propped.r.wInst[kMidspan1], 2.453 - 5, 0.002);
  EXPECT_NEAR(run.r.wFin[kMidspan1] - propped.r.wFin[kMidspan1], 8.585 - 5, 0.005);
  EXPECT_TRUE(HasLine(run.lines, "U wfin je w1 uvećan puzanjem: 3,50·w1 = 8,6 mm (po rasponima)."));
}

TEST(UnproppedPrecast, CalculatesWithTheStageAndEveryStageCheckCitesItsClause) {
  for (const int montaza : {kMontazaSimple, kMontazaContinuous}) {
    SCOPED_TRACE(montaza);
    TInput in;
    SetDefaults(in, BeamKind::ConcreteConcrete);
    in.Podupiranje = false;
    in.Montaza = montaza;
    const CalcRun run = Calculate(in);
    ASSERT_TRUE(run.r.Ok) << run.r.Msg;
    ASSERT_TRUE(run.r.Design.ConcreteConstruction.has_value());
    EXPECT_EQ(CountLines(run.lines, "#2 Faza građenja (nepoduprto)"), 1);
    EXPECT_TRUE(HasLine(run.lines,
                        "Napomena: krutost raspona određena interpolacijom stanja I i II (HRN EN "
                        "1992-1-1, 7.4.3) za mjerodavni moment u polju; izvedba je bez podupiranja "
                        "(vlastitu težinu montažnog nosača i svježe ploče nosi sam montažni nosač)."));
    int stageChecks = 0;
    for (const TCheck& c : run.r.Checks) {
      const bool stage =
          StartsWith(c.Name, "Faza građenja") || StartsWith(c.Name, "Tlak na vrhu grede");
      if (!stage) continue;
      ++stageChecks;
      EXPECT_FALSE(c.Clause.empty()) << c.Name;
    }
    EXPECT_GT(stageChecks, 0);
  }
}
