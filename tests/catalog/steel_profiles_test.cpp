#include "catalog/steel_profiles.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kambrel
