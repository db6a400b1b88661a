#include "document/column_widths.h"

#include <gtest/gtest.h>
#include <numeric>

namespace kambrel {
namespace {

TEST(ShareColumnWidths, ShortColumnsKeepTheirWantAndTheRestShareWhatIsLeft) {
  struct Case {
    std::vector<double> want;
    double total;
    std::vector<double> width;
  };
  const Case cases[] = {
      // Everything fits: the spare width in proportion to the wants.
      {{10, 20}, 60, {20, 40}},
      // 10 is below the equal share 53.3 and keeps it; 100 and 200 share 150 as 1:2.
      {{10, 100, 200}, 160, {10, 50, 100}},
      // 40 exceeds the first equal share (37.5) but not the second (46.7).
      {{10, 40, 100, 100}, 150, {10, 40, 50, 50}},
      // No column wants less than a share: all scaled alike.
      {{100, 300}, 100, {25, 75}},
      {{7}, 50, {50}},
  };
  for (const Case& c : cases) {
    const std::vector<double> width = ShareColumnWidths(c.want, c.total);
    ASSERT_EQ(width.size(), c.width.size());
    for (std::size_t i = 0; i < width.size(); ++i) EXPECT_NEAR(width[i], c.width[i], 1e-9) << i;
    EXPECT_NEAR(std::accumulate(width.begin(), width.end(), 0.0), c.total, 1e-9);
  }
}

}  // namespace
}  // namespace kambrel
