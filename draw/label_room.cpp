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

namespace {

// Rows for the blocks taken in `order`: each into the first row in which it
// keeps `gap` pixels from every block already there; -1 for a block that finds none.
std::vector<int> RowsInOrder(const std::vector<TSpread>& blocks,
                             const std::vector<std::size_t>& order, int rows, int gap) {
  std::vector<int> out(blocks.size(), -1);
  for (std::size_t i : order)
    for (int row = 0; row < rows && out[i] < 0; ++row) {
      bool clear = true;
      for (std::size_t j = 0; j < blocks.size() && clear; ++j)
        clear = out[j] != row || blocks[i].Left >= blocks[j].Right + gap ||
                blocks[j].Left >= blocks[i].Right + gap;
      if (clear) out[i] = row;
    }
  return out;
}

bool AllPlaced(const std::vector<int>& rows) {
  return std::none_of(rows.begin(), rows.end(), [](int r) { return r < 0; });
}

}  // namespace

std::vector<int> RowsFor(const std::vector<TSpread>& blocks, int rows, int gap) {
  if (rows < 1 || blocks.empty()) return {};
  // The two outer blocks first, then the others left to right: a block that
  // touches an outer one moves rather than the outer one, so that a symmetric
  // beam gets symmetric labels. Where that finds no rows, left to right alone,
  // which finds them whenever any order does.
  const std::size_t n = blocks.size();
  std::vector<std::size_t> outerFirst{0};
  if (n > 1) outerFirst.push_back(n - 1);
  for (std::size_t i = 1; i + 1 < n; ++i) outerFirst.push_back(i);
  std::vector<int> out = RowsInOrder(blocks, outerFirst, rows, gap);
  if (AllPlaced(out)) return out;
  std::vector<std::size_t> leftToRight(n);
  for (std::size_t i = 0; i < n; ++i) leftToRight[i] = i;
  out = RowsInOrder(blocks, leftToRight, rows, gap);
  if (AllPlaced(out)) return out;
  return {};
}

std::vector<int> RowsWhereRoom(const std::vector<TSpread>& blocks,
                               const std::vector<std::size_t>& first, int rows, int gap) {
  std::vector<std::size_t> order;
  std::vector<bool> listed(blocks.size(), false);
  for (std::size_t i : first)
    if (i < blocks.size() && !listed[i]) {
      order.push_back(i);
      listed[i] = true;
    }
  for (std::size_t i = 0; i < blocks.size(); ++i)
    if (!listed[i]) order.push_back(i);
  return RowsInOrder(blocks, order, rows, gap);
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
