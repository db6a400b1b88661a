#include "draw/section_scale.h"

#include <algorithm>

#include "section/section.h"

namespace kambrel {

namespace {

constexpr TColor kSteelFill = Rgb(70, 120, 180);
constexpr TColor kOtherFill = Rgb(222, 184, 135);

// A break line down column x from row yTop to row yBottom: straight, with one
// zigzag half way, overshooting both rows a little.
void BreakLine(TCanvas& c, int x, int yTop, int yBottom) {
  const int z = std::clamp((yBottom - yTop) / 5, 4, 20);
  const int ym = (yTop + yBottom) / 2;
  PolyLine(c, {{x, yTop - 3},
               {x, ym - z},
               {x + z / 2, ym - z / 3},
               {x - z / 2, ym + z / 3},
               {x, ym + z},
               {x, yBottom + 3}});
}

}  // namespace

void Line(TCanvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

void PolyLine(TCanvas& c, std::initializer_list<TPoint> pts) {
  auto it = pts.begin();
  c.MoveTo(it->x, it->y);
  for (++it; it != pts.end(); ++it) c.LineTo(it->x, it->y);
}

void DrawBlock(TCanvas& c, const TSecScale& S, const TSecBlock& block, double shown) {
  const TColor fill = block.Kind == kConcrete          ? kConcreteFill
                      : block.Kind == kStructuralSteel ? kSteelFill
                                                       : kOtherFill;
  const bool cut = block.b > shown;
  const double b = cut ? shown : block.b;
  c.SetBrushStyle(TBrushStyle::Solid);
  c.SetBrushColor(fill);
  c.SetPenColor(cut ? fill : kBlack);
  c.SetPenWidth(1);
  const int x1 = S.X(-b / 2), y1 = S.Y(block.y1), x2 = S.X(b / 2) + 1, y2 = S.Y(block.y0) + 1;
  c.Rectangle(x1, y1, x2, y2);
  if (block.Kind == kConcrete) {
    c.SetBrushStyle(TBrushStyle::BackDiagonal);
    c.SetBrushColor(kConcreteHatch);
    c.Rectangle(x1, y1, x2, y2);
  }
  if (cut) {
    c.SetPenColor(kBlack);
    Line(c, x1, y1, x2 - 1, y1);
    Line(c, x1, y2 - 1, x2 - 1, y2 - 1);
    BreakLine(c, x1, y1, y2 - 1);
    BreakLine(c, x2 - 1, y1, y2 - 1);
  }
}

}  // namespace kambrel
