#include <gtest/gtest.h>

#include "core/input.h"
#include "core/params.h"

using namespace kambrel;

TEST(Defaults, TimberKind) {
  TInput in;
  SetDefaults(in, 2);
  EXPECT_EQ(in.Tip, 2);
  EXPECT_EQ(in.Rasponi, (TDoubleArr{5.5, 5.5}));
  EXPECT_EQ(in.B, 800);
}
