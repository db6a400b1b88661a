// Room for labels: clearances, rows for blocks, blocks moved apart.
#include "draw/label_room.h"

#include <gtest/gtest.h>

namespace kambrel {
namespace {

TEST(LabelRoom, NearMeansCloserThanTheGap) {
  const TRect a{0, 0, 10, 10};
  const struct {
    TRect b;
    int gap;
    bool near;
  } cases[] = {
      {{10, 0, 20, 10}, 0, false},                                // side by side, no pixel shared
      {{9, 0, 20, 10}, 0, true},                                  // one column shared
      {{13, 0, 20, 10}, 3, false},                                // exactly the gap apart
      {{12, 0, 20, 10}, 3, true},  {{13, 12, 20, 20}, 3, false},  // diagonally apart
      {{0, 12, 10, 20}, 3, true},                                 // 2 px under it
  };
  for (const auto& cs : cases)
    EXPECT_EQ(Near(a, cs.b, cs.gap), cs.near) << cs.b.Left << ' ' << cs.b.Top;
  EXPECT_TRUE(IsClear({}, a, 5));
  EXPECT_FALSE(IsClear({{30, 0, 40, 10}, {12, 0, 20, 10}}, a, 3));
}

TEST(LabelRoom, RowsForBlocksLeftToRight) {
  const struct {
    std::vector<TSpread> blocks;
    int rows;
    std::vector<int> want;  // empty: they do not fit
  } cases[] = {
      {{{0, 10}, {12, 20}, {22, 30}}, 1, {0, 0, 0}},  // exactly the gap apart
      {{{0, 10}, {11, 20}}, 1, {}},
      {{{0, 10}, {5, 15}, {12, 30}}, 2, {0, 1, 0}},  // the third is clear of the first
      {{{0, 10}, {5, 15}, {8, 30}}, 2, {}},          // ... or of neither
      {{{0, 10}, {5, 15}, {8, 30}}, 3, {0, 2, 1}},   // the outer ones first
      // Touching pairs at both ends: the inner block of each moves, as a
      // mirrored beam would have it ...
      {{{0, 10}, {8, 20}, {30, 40}, {50, 62}, {60, 70}}, 2, {0, 1, 0, 1, 0}},
      // ... unless only left to right finds two rows: six blocks, each touching
      // its neighbours, the last one on the second row.
      {{{0, 10}, {8, 20}, {18, 30}, {28, 40}, {38, 50}, {48, 60}}, 2, {0, 1, 0, 1, 0, 1}},
      {{}, 1, {}},
  };
  for (const auto& cs : cases) EXPECT_EQ(RowsFor(cs.blocks, cs.rows, 2), cs.want) << cs.rows;
}

TEST(LabelRoom, RowsWhereRoomLeavesOutWhatFindsNone) {
  const struct {
    std::vector<TSpread> blocks;
    std::vector<std::size_t> first;
    int rows;
    std::vector<int> want;
  } cases[] = {
      // Each touches the next: every other one, from the left ...
      {{{0, 10}, {8, 20}, {18, 30}, {28, 40}}, {}, 1, {0, -1, 0, -1}},
      // ... or around the one named first.
      {{{0, 10}, {8, 20}, {18, 30}, {28, 40}}, {1}, 1, {-1, 0, -1, 0}},
      // Two named, in that order: the second gives way to the first.
      {{{0, 10}, {8, 20}, {30, 40}}, {1, 0}, 1, {-1, 0, 0}},
      // A second row takes the ones the first has no room for.
      {{{0, 10}, {8, 20}, {18, 30}, {28, 40}}, {}, 2, {0, 1, 0, 1}},
      {{{0, 10}, {5, 15}, {8, 30}}, {}, 2, {0, 1, -1}},
      // All fit: as RowsFor has them.
      {{{0, 10}, {12, 20}}, {1}, 1, {0, 0}},
  };
  for (const auto& cs : cases)
    EXPECT_EQ(RowsWhereRoom(cs.blocks, cs.first, cs.rows, 2), cs.want) << cs.rows;
}

TEST(LabelRoom, SpreadApartMovesBlocksAsLittleAsTheyMust) {
  auto spread = [](std::vector<TSpread> b) { return SpreadApart(std::move(b), 0, 100, 5); };
  auto lefts = [](const std::vector<TSpread>& b) {
    std::vector<int> out;
    for (const auto& s : b) out.push_back(s.Left);
    return out;
  };
  // Clear already: unmoved.
  EXPECT_EQ(lefts(spread({{10, 30}, {40, 60}})), (std::vector<int>{10, 40}));
  // The second moves right, 5 px after the first.
  EXPECT_EQ(lefts(spread({{10, 30}, {20, 40}})), (std::vector<int>{10, 35}));
  // At the right edge both move left.
  EXPECT_EQ(lefts(spread({{80, 95}, {85, 100}})), (std::vector<int>{65, 85}));
  // Past the left edge: moved in.
  EXPECT_EQ(lefts(spread({{-10, 10}})), (std::vector<int>{0}));
  // 60 + 5 + 40 px do not fit into 100.
  EXPECT_TRUE(spread({{0, 60}, {50, 90}}).empty());
  for (const auto& s : spread({{10, 30}, {20, 40}})) EXPECT_EQ(s.Right - s.Left, 20);
}

}  // namespace
}  // namespace kambrel
