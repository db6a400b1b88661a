#include "design/steel_concrete/lateral_torsional_buckling.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <new>
#include <numbers>
#include <vector>

#include "design/steel_concrete/elastic_critical_moment.h"
#include "support/steel_i_plates.h"

using namespace kambrel;
using namespace kambrel::testing_support;

namespace {
// Heap allocations of the whole test program, counted so that a test can see
// whether a call allocates.
long gAllocations = 0;
}  // namespace

// Not inlined: GCC would take free() after an inlined operator new for a
// mismatched pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double E = 210000, G = 81000;

// IPE 300 by its profile table: Iz 603,8 cm⁴, It 20,12 cm⁴, Iw 125,9·10³ cm⁶;
// the shear centre at mid-depth, the top flange mid-plane 294,65 mm up.
TSteelIProps Ipe300Table() {
  TSteelIProps s;
  s.h = 300;
  s.zTop = 300 - 10.7 / 2;
  s.zs = 150;
  s.Iz = 603.8e4;
  s.It = 20.12e4;
  s.Iw = 125.9e9;
  return s;
}

// π²EIz/L²·(zj + √(zj² + Iw/Iz + L²GIt/(π²EIz))): a fork-supported length under
// uniform sagging moment (Trahair; ENV 1993-1-1 F.1.2 with C1 = C3 = 1).
double ClosedForm(const TSteelIProps& s, double L, double zj) {
  const double Pz = kPi * kPi * E * s.Iz / (L * L);
  return Pz * (zj + std::sqrt(zj * zj + s.Iw / s.Iz + G * s.It / Pz));
}

// The three-factor expression of ENV 1993-1-1 F.1.2 for a doubly symmetric
// section, k = kw = 1: C1·π²EIz/L²·(√(Iw/Iz + L²GIt/(π²EIz) + (C2·zg)²) − C2·zg).
double ThreeFactor(const TSteelIProps& s, double L, double C1, double C2, double zg) {
  const double Pz = kPi * kPi * E * s.Iz / (L * L);
  const double c2zg = C2 * zg;
  return C1 * Pz * (std::sqrt(s.Iw / s.Iz + G * s.It / Pz + c2zg * c2zg) - c2zg);
}

double Mcr(const TSteelIProps& s, double L, const std::vector<double>& M, double q = 0,
           double zg = 0) {
  TCriticalMomentInput in;
  in.Sec = s;
  in.L = L;
  in.M = M;
  in.q = q;
  in.zg = zg;
  double mMax = 0;
  for (double m : M) mMax = std::max(mMax, std::abs(m));
  return CriticalMomentFactor(in) * mMax;
}

}  // namespace

TEST(CriticalMoment, UniformMomentMatchesTheClosedForm) {
  // IPE 300, L = 6 m: π²EIz/L² = 347 624 N; Iw/Iz = 20 851 mm²;
  // L²GIt/(π²EIz) = 46 882 mm²; Mcr = 347 624·√67 733 = 90,47 kNm.
  const TSteelIProps s = Ipe300Table();
  EXPECT_NEAR(ClosedForm(s, 6000, 0), 90.471e6, 0.001e6);
  struct TCase {
    double L, M;
  };
  // Sagging and hogging alike (equal flanges), short (warping) and long (St Venant)
  // lengths, and a scale of the moments that must not matter.
  for (const TCase c : {TCase{6000, 50e6}, TCase{6000, -50e6}, TCase{1500, 1}, TCase{20000, 3e9}}) {
    const double expected = ClosedForm(s, c.L, 0);
    EXPECT_NEAR(Mcr(s, c.L, {c.M, c.M}), expected, 0.005 * expected) << c.L << " " << c.M;
  }
}

TEST(CriticalMoment, UniformLoadAtTheShearCentreAndOnTheTopFlange) {
  // q = 10 N/mm on 6 m: M = q·x(L − x)/2, qL²/8 = 45 kNm at midspan, sampled at
  // the ends and the middle. ENV 1993-1-1 Table F.1.2: C1 = 1,127 (the exact
  // value for this section is about 1,13), C2 = 0,454.
  // At the shear centre: 1,127·90,47 = 101,96 kNm (1 %).
  // On the top flange, zg = h/2 = 150: 1,127·347 624·(√(67 733 + 68,1²) − 68,1)
  //   = 78,71 kNm (2 %), the load above the shear centre lowering Mcr.
  const TSteelIProps s = Ipe300Table();
  const double q = 10, L = 6000;
  const std::vector<double> M = {0, q * L * L / 8, 0};
  const double atCentre = ThreeFactor(s, L, 1.127, 0.454, 0);
  EXPECT_NEAR(atCentre, 101.96e6, 0.01e6);
  EXPECT_NEAR(Mcr(s, L, M, q, 0), atCentre, 0.01 * atCentre);
  const double onTop = ThreeFactor(s, L, 1.127, 0.454, 150);
  EXPECT_NEAR(onTop, 78.71e6, 0.01e6);
  EXPECT_NEAR(Mcr(s, L, M, q, 150), onTop, 0.02 * onTop);
  // Hung below the shear centre the same load stabilises.
  EXPECT_GT(Mcr(s, L, M, q, -150), atCentre);
}

TEST(CriticalMoment, MonoSymmetryRaisesMcrWhenTheStifferFlangeIsCompressed) {
  // The welded section of SteelISection.MonoSymmetricPlates (top flange 250 × 20,
  // bottom 150 × 12): zj = +168,90 mm. Under uniform moment the closed form
  // holds exactly: sagging compresses the stiffer flange (+zj), hogging the
  // weaker one (−zj).
  const TSteelIProps s = SteelIProps(kMonoSymmetric500);
  for (double L : {4000.0, 10000.0}) {
    const double sagging = ClosedForm(s, L, 168.90);
    const double hogging = ClosedForm(s, L, -168.90);
    EXPECT_GT(sagging, 1.5 * hogging);
    EXPECT_NEAR(Mcr(s, L, {1e6, 1e6}), sagging, 0.005 * sagging) << L;
    EXPECT_NEAR(Mcr(s, L, {-1e6, -1e6}), hogging, 0.005 * hogging) << L;
  }
}

TEST(CriticalMoment, TopFlangeHeldAllAlong) {
  // Continuous lateral restraint of the top flange, e = 144,65 mm above the
  // shear centre: u = e·φ. Sagging compresses the held flange: the segment
  // cannot buckle. Hogging: the bottom flange buckles about the held top
  // flange; with φ = sin(πx/L) the energy
  //   ½∫[(EIw + EIz·e²)φ″² + (GIt + 2·M·e)φ′²] vanishes at
  //   |Mcr| = [GIt + π²(EIw + EIz·e²)/L²]/(2e)
  // = [81 000·20,12e4 + π²·210 000·(125,9e9 + 603,8e4·144,65²)/6000²]/289,3 = 106,53 kNm.
  const TSteelIProps s = Ipe300Table();
  TCriticalMomentInput in;
  in.Sec = s;
  in.L = 6000;
  in.TopContinuous = true;
  const std::vector<double> sag = {50e6, 50e6}, hog = {-50e6, -50e6};
  in.M = sag;
  EXPECT_EQ(CriticalMomentFactor(in), std::numeric_limits<double>::infinity());
  in.M = hog;
  EXPECT_NEAR(CriticalMomentFactor(in) * 50e6, 106.53e6, 0.005 * 106.53e6);
}

TEST(CriticalMoment, TopFlangeHeldAtPoints) {
  // Sagging, the compressed top flange held laterally at one point. At
  // midspan the antisymmetric mode of the two halves needs neither deflection
  // nor twist there: Mcr is that of L/2 between forks, 251,0 kNm
  // (347 624·4·√(20 851 + 46 882/4)). Off the middle the restraint helps less,
  // yet far more than nothing (90,47 kNm).
  const TSteelIProps s = Ipe300Table();
  const double L = 6000;
  const std::vector<double> M = {50e6, 50e6};
  TCriticalMomentInput in;
  in.Sec = s;
  in.L = L;
  in.M = M;
  const auto held = [&](double at) {
    const std::vector<double> points = {at};
    in.TopRestraints = points;
    return CriticalMomentFactor(in) * 50e6;
  };
  const double half = ClosedForm(s, L / 2, 0);
  EXPECT_NEAR(half, 251.0e6, 0.1e6);
  EXPECT_NEAR(held(L / 2), half, 0.005 * half);
  const double offMiddle = held(0.37 * L);
  EXPECT_LT(offMiddle, 0.98 * half);
  EXPECT_GT(offMiddle, 1.5 * ClosedForm(s, L, 0));
}

TEST(CriticalMoment, TopFlangeHeldAtEqualSpacing) {
  // Sagging, uniform moment, the compressed top flange held at n − 1 equally
  // spaced points: the mode alternating from bay to bay needs neither
  // deflection nor twist at the restraints, so Mcr is that of L/n between
  // forks, e.g. n = 6: 347 624·36·√(20 851 + 46 882/36) = 1862,6 kNm. The
  // modes of the bays lie close together; each bay needs its own elements.
  const TSteelIProps s = Ipe300Table();
  const double L = 6000;
  EXPECT_NEAR(ClosedForm(s, L / 6, 0), 1862.6e6, 0.1e6);
  TCriticalMomentInput in;
  in.Sec = s;
  in.L = L;
  const std::vector<double> sag = {50e6, 50e6}, hog = {-50e6, -50e6};
  for (int n : {3, 6, 12, 60}) {
    std::vector<double> points;
    for (int i = 1; i < n; ++i) points.push_back(L * i / n);
    in.TopRestraints = points;
    in.M = sag;
    const double expected = ClosedForm(s, L / n, 0);
    EXPECT_NEAR(CriticalMomentFactor(in) * 50e6, expected, 0.0025 * expected) << n;
    // Hogging: they hold the tension flange, and as they grow dense they act
    // as a continuous restraint, 106,53 kNm (TopFlangeHeldAllAlong).
    if (n == 60) {
      in.M = hog;
      EXPECT_NEAR(CriticalMomentFactor(in) * 50e6, 106.53e6, 0.002 * 106.53e6);
    }
  }
}

TEST(CriticalMoment, SolvesWithoutTheHeap) {
  // The construction stage solves several segments of every beam: a segment
  // with a few restraints keeps its model on the stack.
  TCriticalMomentInput in;
  in.Sec = SteelIProps(kMonoSymmetric500);
  in.L = 8000;
  const std::vector<double> M = {-150e6, 40e6, 60e6}, points = {2000, 4000, 6000};
  in.M = M;
  in.q = 20;
  in.zg = 200;
  in.TopRestraints = points;
  const long before = gAllocations;
  const double alpha = CriticalMomentFactor(in);
  EXPECT_EQ(gAllocations - before, 0);
  EXPECT_GT(alpha, 0);
  EXPECT_TRUE(std::isfinite(alpha));
}

TEST(CriticalMoment, NoMomentNoBuckling) {
  TCriticalMomentInput in;
  in.Sec = Ipe300Table();
  in.L = 6000;
  const std::vector<double> none = {0, 0, 0};
  in.M = none;
  EXPECT_EQ(CriticalMomentFactor(in), std::numeric_limits<double>::infinity());
  // A segment without moment: nothing to check, and no NaN in the record.
  const TLtbResult r =
      CheckLateralTorsionalBuckling(kIpe300, {.fy = 235}, SegmentOfEndMoments(0, 6, 0, 0, 0, 150));
  EXPECT_TRUE(std::isinf(r.Mcr));
  EXPECT_DOUBLE_EQ(r.ChiLT, 1);
  EXPECT_DOUBLE_EQ(r.Eta, 0);
}

TEST(LtbReduction, BucklingCurveValues) {
  // 6.3.2.2 (λLT,0 = 0,2, β = 1) at λLT = 1,0 gives the column curves of
  // EN 1993-1-1 Figure 6.4: a 0,6656, b 0,5970, c 0,5399, d 0,4671.
  // 6.3.2.3 (λLT,0 = 0,4, β = 0,75) at 1,0: Φ = 0,5(1 + α·0,6 + 0,75):
  //   b 1/(0,977 + √0,204529) = 0,6997, c 0,6391, d 0,5599;
  // at 2,0 curve b: Φ = 2,272, 1/(2,272 + √2,161984) = 0,2672 > 1/λ² = 0,25.
  struct TCase {
    LtbMethod method;
    double alpha, lambda, chi;
  };
  const LtbMethod gen = LtbMethod::General, rol = LtbMethod::RolledOrEquivalentWelded;
  for (const TCase c :
       {TCase{gen, 0.21, 1.0, 0.6656}, TCase{gen, 0.34, 1.0, 0.5970}, TCase{gen, 0.49, 1.0, 0.5399},
        TCase{gen, 0.76, 1.0, 0.4671}, TCase{rol, 0.34, 1.0, 0.6997}, TCase{rol, 0.49, 1.0, 0.6391},
        TCase{rol, 0.76, 1.0, 0.5599}, TCase{rol, 0.34, 2.0, 0.25}, TCase{gen, 0.76, 0.2, 1.0},
        TCase{rol, 0.76, 0.4, 1.0}})
    EXPECT_NEAR(LtbReduction(c.method, c.alpha, c.lambda), c.chi, 1e-4)
        << c.alpha << " " << c.lambda;
}

TEST(LtbReduction, CurveByTheKindOfSectionAndDepthToWidth) {
  // EN 1993-1-1, Table 6.4 (general) and 6.5 (rolled or equivalent welded).
  struct TCase {
    LtbMethod method;
    bool rolled;
    double hOverB;
    char curve;
    double alpha;
  };
  const LtbMethod gen = LtbMethod::General, rol = LtbMethod::RolledOrEquivalentWelded;
  for (const TCase c : {TCase{gen, true, 2.0, 'a', 0.21}, TCase{gen, true, 2.01, 'b', 0.34},
                        TCase{gen, false, 2.0, 'c', 0.49}, TCase{gen, false, 2.01, 'd', 0.76},
                        TCase{rol, true, 2.0, 'b', 0.34}, TCase{rol, true, 2.01, 'c', 0.49},
                        TCase{rol, false, 2.0, 'c', 0.49}, TCase{rol, false, 2.01, 'd', 0.76}}) {
    const TLtbCurve curve = LtbCurve(c.method, c.rolled, c.hOverB);
    EXPECT_EQ(curve.Name, c.curve) << c.rolled << " " << c.hOverB;
    EXPECT_DOUBLE_EQ(curve.Alpha, c.alpha);
  }
}

TEST(LateralTorsionalBuckling, RolledIpe300UnderUniformMoment) {
  // IPE 300, S235, L = 6 m between forks, uniform moment 60 kNm, class 1:
  // Mcr = 90,47 kNm (CriticalMoment.UniformMomentMatchesTheClosedForm);
  // λLT = √(628,4e3·235/90,47e6) = √1,63228 = 1,2776; h/b = 2 → curve b, αLT = 0,34;
  // Φ = 0,5(1 + 0,34·0,8776 + 0,75·1,63228) = 1,26130;
  // χLT = 1/(1,26130 + √(1,26130² − 0,75·1,63228)) = 0,53567 (< 1/λ² = 0,613);
  // Mb,Rd = 0,53567·628,4e3·235/1,0 = 79,10 kNm; η = 60/79,10 = 0,7585.
  const TSteelIPlates& ipe = kIpe300;
  const TLtbResult r =
      CheckLateralTorsionalBuckling(ipe, {.fy = 235}, SegmentOfEndMoments(2, 8, 60e6, 60e6, 0, 0));
  EXPECT_EQ(r.Method, LtbMethod::RolledOrEquivalentWelded);
  EXPECT_EQ(r.Curve.Name, 'b');
  EXPECT_TRUE(r.Reduced);
  EXPECT_NEAR(r.Mcr, 90.47e6, 0.001 * 90.47e6);
  EXPECT_NEAR(r.LambdaLT, 1.2776, 0.001 * 1.2776);
  EXPECT_NEAR(r.ChiLT, 0.53567, 0.001 * 0.53567);
  EXPECT_NEAR(r.MbRd, 79.10e6, 0.001 * 79.10e6);
  EXPECT_NEAR(r.Eta, 0.7585, 0.001 * 0.7585);
  EXPECT_DOUBLE_EQ(r.MEd, 60e6);
  EXPECT_EQ(r.Compressed, LtbFlange::Top);
  EXPECT_DOUBLE_EQ(r.x0, 2);
  EXPECT_DOUBLE_EQ(r.x1, 8);
}

TEST(LateralTorsionalBuckling, WeldedSectionUnderUniformMoment) {
  // Welded 400 × 200 × 16 / 10, S355, L = 5 m, class 1, uniform moment 200 kNm:
  // Iz = 21,364e6, It = 668 800, Iw = 7,86432e11 (SteelISection.DoublySymmetricPlates);
  // π²EIz/L² = 1 771 176 N; Iw/Iz = 36 811; L²GIt/(π²EIz) = 30 586;
  // Mcr = 1 771 176·√67 397 = 459,81 kNm; Wpl = 1 567 360 mm³;
  // λLT = √(1 567 360·355/459,81e6) = 1,10004; welded, h/b = 2 → curve c, αLT = 0,49;
  // Φ = 0,5(1 + 0,49·0,90004 + 1,21008) = 1,32555; χLT = 1/(1,32555 + √(1,75709 − 1,21008)) =
  // 0,48423; Mb,Rd = 0,48423·1 567 360·355 = 269,43 kNm.
  const TSteelIPlates& plates = kWelded400;
  const TLtbResult r = CheckLateralTorsionalBuckling(plates, {.fy = 355},
                                                     SegmentOfEndMoments(0, 5, 200e6, 200e6, 0, 0));
  EXPECT_EQ(r.Method, LtbMethod::General);
  EXPECT_EQ(r.Curve.Name, 'c');
  EXPECT_NEAR(r.Mcr, 459.81e6, 0.001 * 459.81e6);
  EXPECT_NEAR(r.ChiLT, 0.48423, 0.001 * 0.48423);
  EXPECT_NEAR(r.MbRd, 269.43e6, 0.001 * 269.43e6);
  // Class 3: Wel,y = 1 387 981 mm³ in place of Wpl,y.
  const TLtbResult c3 = CheckLateralTorsionalBuckling(
      plates, {.fy = 355, .Class = 3}, SegmentOfEndMoments(0, 5, 200e6, 200e6, 0, 0));
  EXPECT_NEAR(c3.Wy, 1387981, 1);
  EXPECT_NEAR(c3.MbRd, c3.ChiLT * 1387981 * 355, 1e-6 * c3.MbRd);
}

TEST(LateralTorsionalBuckling, NoReductionOnThePlateau) {
  // 6.3.2.2(4): χLT = 1 where λLT ≤ λLT,0 or MEd/Mcr ≤ λLT,0².
  const TSteelIPlates& plates = kWelded400;
  // 0,5 m: Mcr far above Mpl, λLT < 0,2.
  const TLtbResult stocky = CheckLateralTorsionalBuckling(
      plates, {.fy = 355}, SegmentOfEndMoments(0, 0.5, 200e6, 200e6, 0, 0));
  EXPECT_LT(stocky.LambdaLT, 0.2);
  // 5 m (λLT = 1,100) but MEd = 15 kNm < 0,04·459,81 = 18,4 kNm.
  const TLtbResult light = CheckLateralTorsionalBuckling(
      plates, {.fy = 355}, SegmentOfEndMoments(0, 5, 15e6, 15e6, 0, 0));
  EXPECT_GT(light.LambdaLT, 1);
  // 5 m, 200 kNm, the compressed top flange held all along: it cannot buckle.
  TLtbSegment held = SegmentOfEndMoments(0, 5, 200e6, 200e6, 0, 0);
  held.TopContinuous = true;
  const TLtbResult braced = CheckLateralTorsionalBuckling(plates, {.fy = 355}, held);
  EXPECT_TRUE(std::isinf(braced.Mcr));
  EXPECT_DOUBLE_EQ(braced.LambdaLT, 0);
  for (const TLtbResult& r : {stocky, light, braced}) {
    EXPECT_FALSE(r.Reduced);
    EXPECT_DOUBLE_EQ(r.ChiLT, 1);
    EXPECT_DOUBLE_EQ(r.MbRd, 1567360.0 * 355);
  }
  // Just above the limit the reduction applies: MEd = 20 kNm > 18,4 kNm.
  EXPECT_TRUE(CheckLateralTorsionalBuckling(plates, {.fy = 355},
                                            SegmentOfEndMoments(0, 5, 20e6, 20e6, 0, 0))
                  .Reduced);
}

TEST(LateralTorsionalBuckling, HoggingSegmentCompressesTheBottomFlange) {
  // A span's end next to an internal support: end moments −80 and +20 kNm with
  // a load of 10 kN/m on the top flange; the largest moment is the hogging one.
  const TSteelIPlates& ipe = kIpe300;
  const TSteelIProps s = SteelIProps(ipe);
  EXPECT_NEAR(TopFlangeLoadHeight(s), 150, 1e-9);
  TLtbSegment seg = SegmentOfEndMoments(10, 14, -80e6, 20e6, 10, TopFlangeLoadHeight(s));
  // M(x) = −80e6 + 25 000·x + 5·x(4000 − x): midspan −30e6 + 20e6 = −10 kNm.
  EXPECT_DOUBLE_EQ(seg.M[1], -10e6);
  const TLtbResult free = CheckLateralTorsionalBuckling(ipe, {.fy = 235}, seg);
  EXPECT_EQ(free.Compressed, LtbFlange::Bottom);
  EXPECT_DOUBLE_EQ(free.MEd, 80e6);
  EXPECT_NEAR(free.Eta, 80e6 / free.MbRd, 1e-12);
  // Holding the top flange every metre helps the bottom flange little, but
  // never lowers Mcr.
  seg.TopRestraints = {11, 12, 13};
  const TLtbResult held = CheckLateralTorsionalBuckling(ipe, {.fy = 235}, seg);
  EXPECT_GE(held.Mcr, free.Mcr);
  EXPECT_LT(held.Mcr, 2 * free.Mcr);
}
