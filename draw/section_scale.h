#pragma once
// The scale of the cross-section figure and the drawing of one block of the
// section (a layer, or a part of a slab), shared by the section and its deck.
#include <initializer_list>

#include "draw/canvas.h"
#include "draw/frame.h"

namespace kambrel {

// Concrete shows grey with dark diagonal lines.
inline constexpr TColor kConcreteFill = Rgb(200, 200, 200);
inline constexpr TColor kConcreteHatch = Rgb(144, 144, 144);

// Section scale: k px/mm about the axis column xc and the bottom row yb.
struct TSecScale {
  double k = 0;
  int xc = 0;
  int yb = 0;
  int X(double x) const { return xc + RoundPx(x * k); }
  int Y(double y) const { return yb - RoundPx(y * k); }
};

void Line(TCanvas& c, int x1, int y1, int x2, int y2);
void PolyLine(TCanvas& c, std::initializer_list<TPoint> pts);

// A block of the section centred on its axis, from level y0 to y1 [mm], b
// wide, filled in the colour of its material kind (concrete hatched). Wider
// than `shown`, it is cut to that width, with break lines at its cut ends.
struct TSecBlock {
  double y0 = 0, y1 = 0, b = 0;
  int Kind = 0;  // material kind
};
void DrawBlock(TCanvas& c, const TSecScale& S, const TSecBlock& block, double shown);

}  // namespace kambrel
