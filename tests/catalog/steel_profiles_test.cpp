#include "catalog/steel_profiles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace kambrel {
namespace {

// EN 10365: IPE 400 is 400 × 180 × 8,6 × 13,5 mm, r = 21 mm, 66,3 kg/m.
TEST(SteelProfiles, Ipe400AsPublished) {
  const TSteelProfile* p = FindSteelProfile("IPE 400");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->h, 400);
  EXPECT_EQ(p->b, 180);
  EXPECT_EQ(p->tw, 8.6);
  EXPECT_EQ(p->tf, 13.5);
  EXPECT_EQ(p->r, 21);
  EXPECT_EQ(p->Mass, 66.3);
}

// Published rows of EN 10365; the masses as the standard gives them, to its rounding.
TEST(SteelProfiles, SampleRowsAsPublished) {
  struct TRow {
    const char* Name;
    double h, b, tw, tf, r, Mass;
  };
  const TRow rows[] = {
      {"IPE 80", 80, 46, 3.8, 5.2, 5, 6.0},        {"IPE 600", 600, 220, 12, 19, 24, 122.4},
      {"HEA 100", 96, 100, 5, 8, 12, 16.7},        {"HEA 300", 290, 300, 8.5, 14, 27, 88.3},
      {"HEA 1000", 990, 300, 16.5, 31, 30, 272.3}, {"HEB 300", 300, 300, 11, 19, 27, 117.0},
      {"HEB 1000", 1000, 300, 19, 36, 30, 314},    {"HEM 300", 340, 310, 21, 39, 27, 238},
      {"HEM 1000", 1008, 302, 21, 40, 30, 349},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    const TSteelProfile* p = FindSteelProfile(row.Name);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->h, row.h);
    EXPECT_EQ(p->b, row.b);
    EXPECT_EQ(p->tw, row.tw);
    EXPECT_EQ(p->tf, row.tf);
    EXPECT_EQ(p->r, row.r);
    EXPECT_NEAR(p->Mass, row.Mass, 0.5);
  }
}

// The mass per metre is that of the nominal section, two flanges, the web and the four
// root fillets, each fillet a square r × r less a quarter circle: A = 2·b·tf + (h − 2·tf)·tw
// + (4 − π)·r², at ρ = 7850 kg/m³. A wrong digit in any dimension shows here.
TEST(SteelProfiles, EveryMassIsTheSectionsMass) {
  for (const TSteelProfile& p : SteelProfiles()) {
    SCOPED_TRACE(std::string(p.Name));
    const double area =
        2 * p.b * p.tf + (p.h - 2 * p.tf) * p.tw + (4 - std::numbers::pi) * p.r * p.r;
    const double mass = 7850 * area * 1e-6;
    EXPECT_NEAR(p.Mass, mass, 0.01 * mass);
  }
}

// IPE 80–600 (18 sizes), then HEA, HEB and HEM 100–1000 (24 each), each series ascending in
// size and depth, every name the series and its size.
TEST(SteelProfiles, SeriesInOrderAndAscending) {
  const auto profiles = SteelProfiles();
  ASSERT_EQ(profiles.size(), 18u + 3 * 24u);
  const char* series[] = {"IPE", "HEA", "HEB", "HEM"};
  std::size_t seriesIndex = 0;
  int lastSize = 0;
  double lastDepth = 0;
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const TSteelProfile& p = profiles[i];
    SCOPED_TRACE(std::string(p.Name));
    if (p.Series != series[seriesIndex]) {
      ++seriesIndex;
      ASSERT_LT(seriesIndex, 4u);
      lastSize = 0;
      lastDepth = 0;
    }
    EXPECT_EQ(p.Series, series[seriesIndex]);
    const std::string prefix = std::string(p.Series) + " ";
    ASSERT_EQ(std::string(p.Name).substr(0, prefix.size()), prefix);
    const int size = std::stoi(std::string(p.Name.substr(prefix.size())));
    EXPECT_GT(size, lastSize);
    EXPECT_GT(p.h, lastDepth);
    lastSize = size;
    lastDepth = p.h;
  }
  EXPECT_EQ(seriesIndex, 3u);
  EXPECT_EQ(profiles.front().Name, "IPE 80");
  EXPECT_EQ(profiles.back().Name, "HEM 1000");
}

TEST(SteelProfiles, ApplyThenMatch) {
  TInput input;
  SetDefaults(input, BeamKind::SteelConcrete);
  const TSteelProfile* hea = FindSteelProfile("HEA 300");
  ASSERT_NE(hea, nullptr);
  EXPECT_FALSE(MatchesSteelProfile(*hea, input));
  ApplySteelProfile(*hea, input);
  EXPECT_TRUE(MatchesSteelProfile(*hea, input));
  EXPECT_EQ(input.ha, 290);
  EXPECT_EQ(input.bfb, 300);
  EXPECT_EQ(input.tfb, 14);
  input.tfb = 15;  // an unequal flange is no rolled profile
  EXPECT_FALSE(MatchesSteelProfile(*hea, input));
}

}  // namespace
}  // namespace kambrel
