#pragma once
// Room for the labels of a figure: the box a text covers, whether a place is
// clear of the texts already written, rows for label blocks that would
// touch their neighbours on one line, and which blocks find room where not all do.
#include <cstddef>
#include <vector>

#include "draw/canvas.h"

namespace kambrel {

// The box of a text written with its top-left corner at (x, y), `width` as the
// canvas measures it and `height` the character height of its font.
TRect TextBoxAt(int x, int y, int width, int height);

// Whether a and b come closer than `gap` pixels; with gap 0, whether they share a pixel.
bool Near(const TRect& a, const TRect& b, int gap);

// Whether `box` keeps `gap` pixels from every box in `taken`.
bool IsClear(const std::vector<TRect>& taken, const TRect& box, int gap);

// The columns a label block covers, Right exclusive.
struct TSpread {
  int Left = 0;
  int Right = 0;
};

// Rows for blocks given left to right: each takes the first of `rows` rows in
// which it stays `gap` pixels clear of the blocks there. The outer two keep
// the first row where they can, so that a symmetric beam gets symmetric rows.
// Empty when the blocks do not fit into `rows` rows.
std::vector<int> RowsFor(const std::vector<TSpread>& blocks, int rows, int gap);

// Rows for as many blocks as find room: the blocks listed in `first` take
// theirs first, in that order, then the others left to right, each the first
// of `rows` rows in which it stays `gap` pixels clear of the blocks there.
// A block that finds no such row gets -1: it stays unwritten.
std::vector<int> RowsWhereRoom(const std::vector<TSpread>& blocks,
                               const std::vector<std::size_t>& first, int rows, int gap);

// The blocks, given left to right, moved apart as little as they must to keep
// `gap` pixels from each other between columns lo and hi. Empty when together
// they are too wide for that.
std::vector<TSpread> SpreadApart(std::vector<TSpread> blocks, int lo, int hi, int gap);

}  // namespace kambrel
