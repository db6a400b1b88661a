#include "draw/label_room.h"

#include <algorithm>
#include <cstddef>

namespace kambrel {

TRect TextBoxAt(int x, int y, int width, int height) { return TRect{x, y, x + width, y + height}; }

bool Near(const TRect& a, const TRect& b, int gap) {
  return a.Left < b.Right + gap && b.Left < a.Right + gap && a.Top < b.Bottom + gap &&
         b.Top < a.Bottom + gap;
}

bool IsClear(const std::vector<TRect>& taken, const TRect& box, int gap) {
  return std::none_of(taken.begin(), taken.end(),
                      [&](const TRect& t) { return Near(t, box, gap); });
}

std::vector<int> RowsFor(const std::vector<TSpread>& blocks, int rows, int gap) {
  if (rows < 1) return {};
  // Blocks come left to right, so the last block of a row reaches furthest right.
  std::vector<int> reach(static_cast<std::size_t>(rows), 0);
  std::vector<bool> used(static_cast<std::size_t>(rows), false);
  std::vector<int> out;
  out.reserve(blocks.size());
  for (const TSpread& b : blocks) {
    int row = 0;
    while (row < rows && used[static_cast<std::size_t>(row)] &&
           b.Left < reach[static_cast<std::size_t>(row)] + gap)
      ++row;
    if (row == rows) return {};
    used[static_cast<std::size_t>(row)] = true;
    reach[static_cast<std::size_t>(row)] = b.Right;
    out.push_back(row);
  }
  return out;
}

std::vector<TSpread> SpreadApart(std::vector<TSpread> blocks, int lo, int hi, int gap) {
  long total = 0;
  for (const TSpread& b : blocks) total += b.Right - b.Left;
  if (!blocks.empty()) total += static_cast<long>(gap) * static_cast<long>(blocks.size() - 1);
  if (total > hi - lo) return {};
  auto shift = [](TSpread& b, int d) {
    b.Left += d;
    b.Right += d;
  };
  // Rightwards from the left edge, then back leftwards from the right edge.
  int limit = lo;
  for (TSpread& b : blocks) {
    if (b.Left < limit) shift(b, limit - b.Left);
    limit = b.Right + gap;
  }
  limit = hi;
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
    if (it->Right > limit) shift(*it, limit - it->Right);
    limit = it->Left - gap;
  }
  return blocks;
}

}  // namespace kambrel
