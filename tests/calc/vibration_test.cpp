// The floor-vibration check through the whole calculation: the vibrating mass, the
// first frequency against the closed form of a simple span, the deflection under 1 kN,
// and the timber floor's impulse response by EN 1995-1-1, Eqs. (7.6) and (7.7).
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

#include "support/check_records.h"
#include "support/report_text.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {

CalcRun Vibrating(int kind, const std::function<void(TInput&)>& change = {}) {
  return CalculateDefaults(kind, [&](TInput& in) {
    in.Vibracije = true;
    if (change) change(in);
  });
}

}  // namespace

// A simple steel-concrete span of 8 m: the mass by hand, f1 = π/(2L²)·√(EI/m) with the
// span's dynamic stiffness, w = L³/48EI at mid-span, and the frequency check fmin/f1.
TEST(Vibration, SimpleSteelSpan) {
  const double L = 8;
  const CalcRun run = Vibrating(0, [&](TInput& in) { in.Rasponi = {L}; });
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  ASSERT_TRUE(run.r.Design.Vibration.has_value());
  const TVibration& v = *run.r.Design.Vibration;
  // IPE 400 as plates 8 067,8 mm² of steel at 78,5 kN/m³, the slab 2,5 × 0,12 m at
  // 25 kN/m³, g = 5 and 0,3 of q = 7,5 kN/m: 15,3833 kN/m, over g = 9,81 m/s².
  const double load = 8067.8e-6 * 78.5 + 2.5 * 0.12 * 25 + 5 + 0.3 * 7.5;
  ASSERT_EQ(v.Mass.size(), 1u);
  EXPECT_NEAR(v.Mass[0], load / 9.81, 1e-9);
  // The dynamic modulus 1,1·Ecm stiffens the span against its short-term stiffness.
  EXPECT_GT(v.EI[0], run.ctx.SpanEI[0]);
  EXPECT_LT(v.EI[0], 1.1 * run.ctx.SpanEI[0]);
  const double f1 = std::numbers::pi / (2 * L * L) * std::sqrt(v.EI[0] / v.Mass[0]);
  EXPECT_NEAR(v.f1, f1, 2e-6 * f1);
  EXPECT_NEAR(v.wUnit, L * L * L / (48 * v.EI[0]) * 1000, 1e-8);
  EXPECT_NEAR(v.xUnit, L / 2, 1e-12);
  const TCheckValues c = ValuesOf(run.r.Checks, "Vlastita frekvencija");
  EXPECT_EQ(c.Ed, 3.0);
  EXPECT_NEAR(c.Rd, v.f1, 1e-12);
}

// The timber floor of the defaults (two spans of 5,5 m): Eq. (7.7) and (7.6) by hand
// from the floor's numbers, and the limit b^(f1·ζ − 1).
TEST(Vibration, TimberFloorImpulseResponse) {
  const CalcRun run = Vibrating(2);
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  const TVibration& v = *run.r.Design.Vibration;
  ASSERT_TRUE(v.Timber);
  EXPECT_EQ(v.L, 5.5);
  EXPECT_EQ(v.B, 6.0);
  // m [kg/m²] = the beam's mass per metre over the beam spacing 0,8 m.
  EXPECT_NEAR(v.m, v.Mass[0] * 1000 / 0.8, 1e-9);
  // (EI)B of the 80 mm slab of C25/30 (Ecm = 31 476 MPa): Ecm·h³/12 per metre.
  const double EIb = 22000 * std::pow(3.3, 0.3) * 1e6 * std::pow(0.08, 3) / 12;
  EXPECT_NEAR(v.EIb, EIb, 1e-6 * EIb);
  const double n40 =
      std::pow((std::pow(40 / v.f1, 2) - 1) * std::pow(6.0 / 5.5, 4) * v.EIl / EIb, 0.25);
  EXPECT_NEAR(v.n40, n40, 1e-9 * n40);
  const double vel = 4 * (0.4 + 0.6 * n40) / (v.m * 6.0 * 5.5 + 200);
  EXPECT_NEAR(v.v, vel, 1e-12);
  EXPECT_NEAR(v.vLimit, std::pow(100, v.f1 * 0.01 - 1), 1e-12);
  if (v.f1 > 8) {
    EXPECT_EQ(ValuesOf(run.r.Checks, "Progib od sile 1 kN").Rd, 1.5);
    EXPECT_NEAR(ValuesOf(run.r.Checks, "Jedinični impulsni odziv").Ed, vel, 1e-12);
  }
}

// A floor of 8 Hz or less needs a special investigation: a failed check saying so.
TEST(Vibration, LowFrequencyTimberFloorNeedsAnInvestigation) {
  const CalcRun run = Vibrating(2, [](TInput& in) {
    in.Rasponi = {9};
    in.g = 4;
  });
  ASSERT_TRUE(run.r.Ok) << run.r.Msg;
  ASSERT_LE(run.r.Design.Vibration->f1, 8);
  const TCheck c = CheckNamed(run.r.Checks, "Vlastita frekvencija – potrebno posebno ispitivanje");
  EXPECT_FALSE(c.Satisfied);
}

// Off, as by default, the calculation has neither the record nor the section.
TEST(Vibration, OffByDefault) {
  const CalcRun run = CalculateDefaults(1);
  ASSERT_TRUE(run.r.Ok);
  EXPECT_FALSE(run.r.Design.Vibration.has_value());
  EXPECT_TRUE(LinesStartingWith(run.lines, "Prva vlastita frekvencija").empty());
  const CalcRun on = Vibrating(1);
  ASSERT_TRUE(on.r.Ok) << on.r.Msg;
  EXPECT_EQ(LinesStartingWith(on.lines, "Prva vlastita frekvencija").size(), 1u);
}
