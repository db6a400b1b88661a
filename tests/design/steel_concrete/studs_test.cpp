#include "design/steel_concrete/studs.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "section/section.h"

using namespace kambrel;

TEST(StudResistance, DefaultStudSteelGoverns) {
  // Ø19, hsc = 100, fu = 450 with C30: hsc/d > 4 gives α = 1, and the stud
  // steel 0,8·450·π·19²/4/1,25 N is smaller than the concrete's share.
  const double Ecm = ConcreteEcm(30);
  const TStudResistance r = StudResistance(19, 100, 450, 30, Ecm);
  EXPECT_EQ(r.alpha, 1.0);
  EXPECT_NEAR(r.PRd1, 0.8 * 450 * std::numbers::pi * 19 * 19 / 4 / 1.25, 1e-9);
  EXPECT_NEAR(r.PRd2, 0.29 * 19 * 19 * std::sqrt(30 * Ecm) / 1.25, 1e-9);
  EXPECT_LT(r.PRd1, r.PRd2);
  EXPECT_EQ(r.PRd, r.PRd1);
}

TEST(StudResistance, AlphaOfShortStuds) {
  const double Ecm = ConcreteEcm(30);
  EXPECT_DOUBLE_EQ(StudResistance(20, 80, 450, 30, Ecm).alpha, 1.0);  // hsc/d = 4: 0,2·5
  EXPECT_DOUBLE_EQ(StudResistance(20, 70, 450, 30, Ecm).alpha, 0.9);  // hsc/d = 3,5
  // A weak concrete makes the concrete failure govern.
  const TStudResistance weak = StudResistance(22, 60, 500, 12, ConcreteEcm(12));
  EXPECT_EQ(weak.PRd, weak.PRd2);
}

TEST(StudSpacing, AdoptedInSteps) {
  const struct {
    double sreq, smin, smax, adopted;
  } cases[] = {
      {212, 95, 720, 200},   // 25 mm steps
      {98, 95, 720, 95},     // 75 would fall below smin: 5 mm steps
      {200, 95, 720, 200},   // already a step
      {1000, 95, 720, 700},  // limited by smax, then rounded
      {92, 95, 720, 90},     // below smin even in 5 mm steps (the check shows it)
      {7, 95, 720, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AdoptedStudSpacing(c.sreq, c.smin, c.smax), c.adopted) << "sreq " << c.sreq;
}

TEST(StudSpacing, CountOfAZone) {
  EXPECT_EQ(ZoneStudCount(600, 200, 2), 6);             // an exact multiple stays 3 rows
  EXPECT_EQ(ZoneStudCount(600.0000000001, 200, 2), 6);  // rounding noise of the abscissae
  EXPECT_EQ(ZoneStudCount(601, 200, 2), 8);
  EXPECT_EQ(ZoneStudCount(800, 175, 3), 15);  // 4,57 → 5 rows
}
