#include "pdf/pagination.h"

namespace kambrel {

namespace {

// Height of the run kept together from piece `first`, placed below `used`
// (or opening a page when `atTop`); counting stops once it passes `limit`.
double RunBottom(const std::vector<TFlowPiece>& pieces, std::size_t first, double used, bool atTop,
                 double limit) {
  double bottom =
      used + (atTop ? pieces[first].RepeatAbove : pieces[first].SpaceBefore) + pieces[first].Height;
  for (std::size_t i = first; pieces[i].KeepWithNext && i + 1 < pieces.size() && bottom <= limit;
       ++i)
    bottom += pieces[i + 1].SpaceBefore + pieces[i + 1].Height;
  return bottom;
}

}  // namespace

std::vector<TPlacement> Paginate(const std::vector<TFlowPiece>& pieces, double pageHeight) {
  std::vector<TPlacement> placements;
  placements.reserve(pieces.size());
  int page = 0;
  double used = 0;
  bool empty = true;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const TFlowPiece& piece = pieces[i];
    if (!empty) {
      const bool pieceFits = used + piece.SpaceBefore + piece.Height <= pageHeight;
      const bool runFits = RunBottom(pieces, i, used, false, pageHeight) <= pageHeight;
      const bool runFitsAlone = RunBottom(pieces, i, 0, true, pageHeight) <= pageHeight;
      if (!pieceFits || (!runFits && runFitsAlone)) {
        ++page;
        empty = true;
      }
    }
    TPlacement placement;
    placement.Page = page;
    if (empty) {
      placement.RepeatHeader = piece.RepeatAbove > 0;
      placement.Top = piece.RepeatAbove;
    } else {
      placement.Top = used + piece.SpaceBefore;
    }
    used = placement.Top + piece.Height;
    empty = false;
    placements.push_back(placement);
  }
  return placements;
}

int PageCount(const std::vector<TPlacement>& placements) {
  return placements.empty() ? 0 : placements.back().Page + 1;
}

}  // namespace kambrel
