// Unpropped construction through the whole calculation: the construction
// stage on the bare steel beam, then the composite beam under what comes after.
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

// A single steel-concrete span of L [m] on the plates of an IPE 160 (no root
// radius: the stage takes the plates as welded).
TInput Ipe160Span(double L, bool propped) {
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  in.Rasponi = {L};
  in.ha = 160;
  in.bft = in.bfb = 82;
  in.tft = in.tfb = 7.4;
  in.tw = 5;
  in.Podupiranje = propped;
  return in;
}

double MaxOf(const TDoubleArr& a) { return *std::max_element(a.begin(), a.end()); }

}  // namespace

// IPE 160 plates: A = 2·82·7,4 + 145,2·5 = 1939,6 mm²; Iy = 5·145,2³/12 +
// 2·82·7,4·76,3² = 1 275 509 + 7 065 229 = 8 340 738 mm⁴; zc = 80 mm.
constexpr double kA = 1939.6, kIy = 5 * 145.2 * 145.2 * 145.2 / 12 + 2 * 82 * 7.4 * 76.3 * 76.3;

TEST(Unpropped, SingleSpanAddsTheStagesAsClosedFormsSay) {
  const double L = 6;
  TInput in = Ipe160Span(L, false);
  in.w0 = 20;
  const CalcRun run = Calculate(in);
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  // g1 = steel 1939,6·78,5e-6 + wet slab B·hc·25e-6 [kN/m], carried by the bare beam.
  const double g1 = kA * 7.85e-5 + in.B * in.hc * 2.5e-5;
  EXPECT_NEAR(run.r.g0, g1, 1e-9);
  // Ultimate limit state: both stages, statically determinate: (γG(g1 + g) + γQ q)L²/8.
  const double MEd = (in.gG * (g1 + in.g) + in.gQ * in.q) * L * L / 8;
  EXPECT_NEAR(MaxOf(run.r.MEdMax), MEd, 1e-3 * MEd);
  // Short-term deflection at midspan: 5L⁴/384·(g1/EaIa + (g + q)/EIc) less the precamber.
  const double EIa = 210000 * kIy * 1e-9;  // [kNm²]
  const double EIc = run.ctx.EIInst[0];
  const double w = 5 * std::pow(L, 4) / 384 * (g1 / EIa + (in.g + in.q) / EIc) * 1000 - 20;
  EXPECT_NEAR(MaxOf(run.r.wInst), w, 2e-3 * w);
  // The stage's checks are check records citing their clauses.
  const auto bending = std::find_if(run.r.Checks.begin(), run.r.Checks.end(), [](const TCheck& c) {
    return c.Name == "Faza građenja: savijanje polje 1";
  });
  ASSERT_NE(bending, run.r.Checks.end());
  EXPECT_EQ(bending->Clause, "EN 1993-1-1, 6.2.5");
  // (1,35·g1 + 1,5·0,75·2,5)·6²/8 against Wpl·fy, Wpl = 82·7,4·152,6 + 5·145,2²/4.
  const double MEd1 = (in.gG * g1 + in.gQ * 0.75 * in.B / 1000) * L * L / 8;
  const double McRd = (82 * 7.4 * 152.6 + 5 * 145.2 * 145.2 / 4) * in.fy / 1e6;
  EXPECT_NEAR(bending->Eta, MEd1 / McRd, 1e-3);
  EXPECT_GT(bending->Eta, 1);  // IPE 160 cannot take the wet concrete over 6 m
  EXPECT_FALSE(Satisfied(run.r.EtaMax));
}

TEST(Unpropped, TheBareBeamKeepsItsStageStressUnderTheComposite) {
  // Without g and q only the stage's permanent moment M1 = g1·L²/8 acts, on
  // the bare steel: σa = M1·zc/Iy at the bottom face.
  const double L = 6;
  TInput in = Ipe160Span(L, false);
  in.g = 0;
  in.q = 0;
  const CalcRun run = Calculate(in);
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const double g1 = kA * 7.85e-5 + in.B * in.hc * 2.5e-5;
  const double sigma = g1 * L * L / 8 * 1e6 * 80 / kIy;
  const TCheckValues s = ValuesOf(run.r.Checks, "Naprezanje čelika polje 1");
  EXPECT_NEAR(s.Ed, sigma, 2e-3 * sigma);
  // The slab carries none of it.
  EXPECT_NEAR(ValuesOf(run.r.Checks, "Naprezanje betona polje 1").Ed, 0, 1e-9);
}

TEST(Unpropped, ProppedIsTheDefaultAndWritesNoStage) {
  const CalcRun run = Calculate(Ipe160Span(6, true));
  ASSERT_TRUE(run.r.Ok);
  EXPECT_FALSE(run.r.Design.SteelConstruction.has_value());
  for (const TCheck& c : run.r.Checks) EXPECT_EQ(c.Name.rfind("Faza građenja", 0), std::string::npos);
}

TEST(Unpropped, EveryKindCalculatesAndItsStageChecksCiteTheirClauses) {
  for (BeamKind kind : kBeamKinds) {
    TInput in;
    SetDefaults(in, kind);
    in.Podupiranje = false;
    const CalcRun run = Calculate(in);
    ASSERT_TRUE(run.r.Ok) << run.r.Msg;
    int stageChecks = 0;
    for (const TCheck& c : run.r.Checks) {
      if (c.Name.rfind("Faza građenja", 0) != 0) continue;
      ++stageChecks;
      EXPECT_EQ(c.Clause.rfind("EN 199", 0), 0u) << c.Name << ": " << c.Clause;
    }
    EXPECT_GE(stageChecks, 3) << static_cast<int>(kind);
  }
}
