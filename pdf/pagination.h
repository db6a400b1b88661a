#pragma once
// Breaking the report's text column into pages: which piece goes on which
// page, so that what belongs together stays together. Plain arithmetic on
// heights, in whatever length unit the caller measures them.
#include <vector>

namespace kambrel {

// One piece of the text column that is never split: a heading, a line of a
// paragraph, a table row, a figure with its caption.
struct TFlowPiece {
  double Height = 0;
  // Space above it, dropped when it opens a page.
  double SpaceBefore = 0;
  // On the same page as the next piece (a heading, a table header row, the
  // rows of a short table, the lines of one paragraph).
  bool KeepWithNext = false;
  // Height of the table header row repeated above this row when it opens a
  // page; 0 for anything else.
  double RepeatAbove = 0;
};

struct TPlacement {
  int Page = 0;               // from 0
  double Top = 0;             // from the top of the text column
  bool RepeatHeader = false;  // the header row drawn just above, at Top - RepeatAbove
};

// Places the pieces in order, each page `pageHeight` tall. A piece moves to
// a new page when it does not fit below what is already there, and so does
// the run of pieces kept with it (up to the first one not kept with the
// next) when that run does not fit but would fit on a page of its own; a run
// taller than a page simply flows on. A piece taller than a page stands at
// the top of its own page and runs past its bottom.
std::vector<TPlacement> Paginate(const std::vector<TFlowPiece>& pieces, double pageHeight);

// The number of pages the placements fill (0 for none).
int PageCount(const std::vector<TPlacement>& placements);

}  // namespace kambrel
