// The elastic resistance of a class 3 composite section built unpropped: the
// bare steel keeps the construction stage's stresses and the composite section
// adds its own until the first fibre reaches its design strength
// (EN 1994-1-1, 6.2.1.4(6) and 6.2.1.5(2)).
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "design/context.h"
#include "support/report_text.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

struct TRect {
  double b, h, y0;  // width, height, bottom level [mm]
  double A() const { return b * h; }
  double y() const { return y0 + h / 2; }
};

// Two equal spans of 8 m; the bottom flange 180 × 8 is class 3 in compression
// over the support: c/t = (180 − 8,6)/2/8 = 10,71 between 10ε = 8,14 and
// 14ε = 11,39 (S355, ε = 0,814).
TInput SlenderBottomFlange(bool propped) {
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  in.Rasponi = {8, 8};
  in.bfb = 180;
  in.tfb = 8;
  in.q = 2;
  in.Podupiranje = propped;
  return in;
}

const TSteelBendingSection& Support(const CalcRun& run) {
  return run.r.Design.SteelConcrete->Supports.at(0);
}

}  // namespace

TEST(StagedElasticResistance, AddsTheBareSteelsStressesToTheCrackedSections) {
  const TInput in = SlenderBottomFlange(false);
  const CalcRun run = Calculate(in);
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const TSteelBendingSection& r = Support(run);
  ASSERT_EQ(r.Class, 3);
  ASSERT_TRUE(r.Staged);
  ASSERT_FALSE(r.ShearInteraction);

  // The plates, from the bottom.
  const double hw = in.ha - in.tft - in.tfb;
  const TRect plates[] = {{in.bfb, in.tfb, 0}, {in.tw, hw, in.tfb}, {in.bft, in.tft, in.ha - in.tft}};
  double A = 0, S = 0;
  for (const TRect& p : plates) A += p.A(), S += p.A() * p.y();
  const double zc = S / A;
  double Ia = 0;
  for (const TRect& p : plates) Ia += p.b * std::pow(p.h, 3) / 12 + p.A() * std::pow(p.y() - zc, 2);

  // Construction stage, two equal spans under g1 on both: the support moment
  // −g1·L²/8, with γG as the whole permanent moment there is hogging.
  const double g1 = A * 7.85e-5 + in.B * in.hc * 2.5e-5;
  const double Ma = in.gG * g1 * 8 * 8 / 8;  // [kNm], hogging
  EXPECT_NEAR(r.MaEd, -Ma, 1e-3 * Ma);

  // The cracked composite section over the support: the steel and the slab's
  // bars (Es = Ea), top and bottom rows over the effective width.
  const double beff = run.ctx.SupBeff[1], H = in.ha + in.hc;
  const double yTop = H - in.cTop - in.dsTop / 2, yBot = in.ha + in.cTop + in.dsTop / 2;
  const double AsTop = in.AsTop * beff / 1000, AsBot = in.AsBot * beff / 1000;
  const double Ac = A + AsTop + AsBot;
  const double z = (S + AsTop * yTop + AsBot * yBot) / Ac;
  const double Ic = Ia + A * std::pow(zc - z, 2) + AsTop * std::pow(yTop - z, 2) +
                    AsBot * std::pow(yBot - z, 2);

  // What the composite section may add [kNm] before: the bottom face reaches
  // fy in compression, the top face fy in tension, the top bars fyk/1,15.
  const double MaNmm = Ma * 1e6;
  const double bottomFace = (in.fy - MaNmm * zc / Ia) * Ic / z;
  const double topFace = (in.fy - MaNmm * (in.ha - zc) / Ia) * Ic / (in.ha - z);
  const double topBars = in.fyk / 1.15 * Ic / (yTop - z);
  const double Mc = std::min({bottomFace, topFace, topBars}) / 1e6;
  EXPECT_NEAR(r.MRd, Ma + Mc, 1e-6 * (Ma + Mc));

  // Propped, the same section's Mel,Rd takes no locked-in stress; the stage's
  // compression of the bottom flange leaves the composite section less.
  const CalcRun propped = Calculate(SlenderBottomFlange(true));
  ASSERT_TRUE(propped.r.Ok) << propped.r.Msg;
  EXPECT_FALSE(Support(propped).Staged);
  EXPECT_NEAR(Support(propped).MRd, std::min({in.fy * Ic / z, in.fy * Ic / (in.ha - z), topBars}) / 1e6,
              1e-6 * Support(propped).MRd);
  EXPECT_TRUE(std::any_of(run.lines.begin(), run.lines.end(), [](const std::string& l) {
    return l.find("Mel,Rd = Ma,Ed + k·Mc,Ed") != std::string::npos;
  }));
}
