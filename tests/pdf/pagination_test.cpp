// Breaking the text column into pages, on hand-made pieces whose places can
// be worked out by hand.
#include "pdf/pagination.h"

#include <gtest/gtest.h>

namespace kambrel {
namespace {

TFlowPiece Piece(double height, double before = 0, bool keep = false, double repeat = 0) {
  return TFlowPiece{height, before, keep, repeat};
}

struct TExpected {
  int Page;
  double Top;
  bool Repeat = false;
};

void ExpectPlaced(const std::vector<TFlowPiece>& pieces, double pageHeight,
                  const std::vector<TExpected>& expected) {
  const std::vector<TPlacement> placed = Paginate(pieces, pageHeight);
  ASSERT_EQ(placed.size(), expected.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_EQ(placed[i].Page, expected[i].Page) << "piece " << i;
    EXPECT_DOUBLE_EQ(placed[i].Top, expected[i].Top) << "piece " << i;
    EXPECT_EQ(placed[i].RepeatHeader, expected[i].Repeat) << "piece " << i;
  }
}

TEST(Paginate, PiecesFillAPageAndTheSpaceAboveAPageIsDropped) {
  // 40 + (5 + 40) = 85 fits in 100; the third needs 130 and opens page 2
  // without its space before.
  ExpectPlaced({Piece(40), Piece(40, 5), Piece(40, 5), Piece(10, 5)}, 100,
               {{0, 0}, {0, 45}, {1, 0}, {1, 45}});
  // Exactly full is still on the page.
  ExpectPlaced({Piece(50), Piece(50)}, 100, {{0, 0}, {0, 50}});
  EXPECT_EQ(PageCount(Paginate({Piece(50), Piece(50), Piece(1)}, 100)), 2);
  EXPECT_EQ(PageCount({}), 0);
}

TEST(Paginate, AHeadingNeverStaysAloneAtTheBottomOfAPage) {
  // The heading (10) would fit below 80, but not with the line it keeps with.
  ExpectPlaced({Piece(80), Piece(10, 0, true), Piece(15)}, 100, {{0, 0}, {1, 0}, {1, 10}});
  // Two headings in a row and the first line of a paragraph go together.
  ExpectPlaced({Piece(70), Piece(10, 0, true), Piece(10, 0, true), Piece(12, 0, true), Piece(12)},
               100, {{0, 0}, {1, 0}, {1, 10}, {1, 20}, {1, 32}});
  // Where the whole run fits, nothing moves.
  ExpectPlaced({Piece(70), Piece(10, 0, true), Piece(20)}, 100, {{0, 0}, {0, 70}, {0, 80}});
}

TEST(Paginate, AShortTableMovesWholeALongOneRunsOnWithItsHeaderRepeated) {
  // Five rows of 10 kept together do not fit below 60: all move.
  std::vector<TFlowPiece> shortTable = {Piece(60)};
  for (int r = 0; r < 5; ++r) shortTable.push_back(Piece(10, 0, r<4, r> 0 ? 10 : 0));
  ExpectPlaced(shortTable, 100, {{0, 0}, {1, 0}, {1, 10}, {1, 20}, {1, 30}, {1, 40}});

  // A long table keeps only its header with the first row; the row that
  // opens the next page has the header drawn above it.
  std::vector<TFlowPiece> longTable = {Piece(60), Piece(10, 0, true)};
  for (int r = 1; r < 8; ++r) longTable.push_back(Piece(10, 0, false, 10));
  ExpectPlaced(
      longTable, 100,
      {{0, 0}, {0, 60}, {0, 70}, {0, 80}, {0, 90}, {1, 10, true}, {1, 20}, {1, 30}, {1, 40}});
  // A header row that cannot take its first row along moves too, and draws itself.
  ExpectPlaced({Piece(85), Piece(10, 0, true), Piece(10, 0, false, 10)}, 100,
               {{0, 0}, {1, 0}, {1, 10}});
}

TEST(Paginate, ARunTallerThanAPageFlowsAndAPieceTallerThanAPageStandsAlone) {
  // Five lines kept together, 150 in all, cannot fit any page: they flow on
  // from where they are instead of leaving the first page empty.
  std::vector<TFlowPiece> lines = {Piece(20)};
  for (int i = 0; i < 5; ++i) lines.push_back(Piece(30, 0, i < 4));
  ExpectPlaced(lines, 100, {{0, 0}, {0, 20}, {0, 50}, {1, 0}, {1, 30}, {1, 60}});
  // A figure taller than a page opens its own page and the next piece the one after.
  ExpectPlaced({Piece(10), Piece(130, 3), Piece(10, 3)}, 100, {{0, 0}, {1, 0}, {2, 0}});
  // The very first piece never leaves an empty page before it, even when too tall.
  ExpectPlaced({Piece(130, 3, true), Piece(10)}, 100, {{0, 0}, {1, 0}});
}

}  // namespace
}  // namespace kambrel
