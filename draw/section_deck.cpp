#include "draw/section_deck.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/report.h"
#include "draw/frame.h"
#include "section/section.h"

namespace kambrel {

namespace {

constexpr TColor kSheet = Rgb(24, 48, 96);
constexpr int kSheetPen = 2;  // [px] the sheet, about 1 mm, as a line that still reads

// Ribs drawn at most either side of the axis: more would merge into a grey band
// at any size a figure is drawn to, and the cap keeps the count an int.
constexpr double kMostRibsASide = 500;

bool RibsParallel(const TInput& in) { return in.LimSmjer == kLimParallel; }

// The slab's drawn half width and, where it is cut, how far a rib keeps from
// the cut: clear of the break line's zigzag, some 10 px.
struct TDrawnSlab {
  double Half = 0;    // [mm]
  double Margin = 0;  // [mm]
};

TDrawnSlab DrawnSlab(const TSecScale& S, double width, double shown) {
  if (width > shown) return {shown / 2, 10 / S.k};
  return {width / 2, 0};
}

// Pitches from the axis of the ribs that lie whole inside the drawn slab, left to right.
std::vector<int> RibsInside(const TInput& in, const TDrawnSlab& slab) {
  const TRibWidths rib = RibWidths(in);
  const double reach = slab.Half - slab.Margin - std::max(rib.Bottom, rib.Top) / 2;
  std::vector<int> ribs;
  if (!(in.sLim > 0) || reach < 0) return ribs;
  const int n = static_cast<int>(std::min(std::floor(reach / in.sLim + 1e-9), kMostRibsASide));
  for (int j = -n; j <= n; ++j) ribs.push_back(j);
  return ribs;
}

void DrawRib(TCanvas& c, const TSecScale& S, const TInput& in, double x) {
  const TRibWidths rib = RibWidths(in);
  const double yBottom = in.ha, yCrest = in.ha + in.hpLim;
  const std::vector<TPoint> outline = {{S.X(x - rib.Top / 2), S.Y(yCrest)},
                                       {S.X(x + rib.Top / 2), S.Y(yCrest)},
                                       {S.X(x + rib.Bottom / 2), S.Y(yBottom)},
                                       {S.X(x - rib.Bottom / 2), S.Y(yBottom)}};
  // Outlined in its own colour, so that it covers the edge of the concrete above.
  c.SetPenColor(kConcreteFill);
  c.SetPenWidth(1);
  c.SetBrushStyle(TBrushStyle::Solid);
  c.SetBrushColor(kConcreteFill);
  c.Polygon(outline);
  c.SetBrushStyle(TBrushStyle::BackDiagonal);
  c.SetBrushColor(kConcreteHatch);
  c.Polygon(outline);
}

// The sheet along the crests and down round every rib drawn.
void DrawSheetAcross(TCanvas& c, const TSecScale& S, const TInput& in, const TDrawnSlab& slab,
                     const std::vector<int>& ribs) {
  const TRibWidths rib = RibWidths(in);
  const int yBottom = S.Y(in.ha), yCrest = S.Y(in.ha + in.hpLim);
  c.SetPenColor(kSheet);
  c.SetPenWidth(kSheetPen);
  c.MoveTo(S.X(-slab.Half), yCrest);
  for (int j : ribs) {
    const double x = j * in.sLim;
    c.LineTo(S.X(x - rib.Top / 2), yCrest);
    c.LineTo(S.X(x - rib.Bottom / 2), yBottom);
    c.LineTo(S.X(x + rib.Bottom / 2), yBottom);
    c.LineTo(S.X(x + rib.Top / 2), yCrest);
  }
  c.LineTo(S.X(slab.Half), yCrest);
  c.SetPenWidth(1);
}

void DrawSlabAlongARib(TCanvas& c, const TSecScale& S, const TInput& in, const TDrawnSlab& slab) {
  c.SetPenColor(kSheet);
  c.SetPenWidth(kSheetPen);
  c.SetPenStyle(TPenStyle::Dash);
  const int yCrest = S.Y(in.ha + in.hpLim);
  Line(c, S.X(-slab.Half + slab.Margin), yCrest, S.X(slab.Half - slab.Margin), yCrest);
  c.SetPenStyle(TPenStyle::Solid);
  // Just inside the slab's edge, so that it reads apart from the flange under it.
  Line(c, S.X(-slab.Half), S.Y(in.ha) - 1, S.X(slab.Half), S.Y(in.ha) - 1);
  c.SetPenWidth(1);
}

}  // namespace

TRibWidths RibWidths(const TInput& in) {
  // b0 is the mean width of a trapezoidal rib and the least, at the top, of a re-entrant one.
  if (in.Lim == kLimReEntrant) return {in.bDnoLim, in.b0Lim};
  return {in.bDnoLim, 2 * in.b0Lim - in.bDnoLim};
}

void DrawDeckSlab(TCanvas& c, const TSecScale& S, const TInput& in, double width, double shown) {
  const TDrawnSlab slab = DrawnSlab(S, width, shown);
  const double yCrest = in.ha + in.hpLim, yTop = in.ha + in.hc;
  if (!RibsParallel(in)) {
    DrawBlock(c, S, {.y0 = in.ha, .y1 = yTop, .b = width, .Kind = kConcrete}, shown);
    DrawSlabAlongARib(c, S, in, slab);
    return;
  }
  DrawBlock(c, S, {.y0 = yCrest, .y1 = yTop, .b = width, .Kind = kConcrete}, shown);
  const std::vector<int> ribs = RibsInside(in, slab);
  for (int j : ribs) DrawRib(c, S, in, j * in.sLim);
  DrawSheetAcross(c, S, in, slab, ribs);
}

double StudSpreadHalf(const TInput& in) {
  if (!HasDeck(in) || !RibsParallel(in)) return in.bft / 4;
  const TRibWidths rib = RibWidths(in);
  const double narrowest = std::min(rib.Bottom, rib.Top);
  return std::min(in.bft / 4, std::max(0.0, narrowest / 2 - 0.8 * in.dStud));
}

int DrawDeckDimensions(TCanvas& c, const TSecScale& S, const TInput& in, double width,
                       double shown, int xl, const std::string& slabText, int fs) {
  const int yAbove = S.Y(in.ha + in.hc);
  c.SetPenColor(kBlack);
  c.SetPenWidth(1);
  // The rib height in a column of its own, left of the slab depth's text.
  const int xh = xl - 6 - c.TextWidth(slabText) - fs / 2 - 5;
  const int y0 = S.Y(in.ha), y1 = S.Y(in.ha + in.hpLim);
  Line(c, xh, y0, xh, y1);
  Line(c, xh - 4, y0, xh + 5, y0);
  Line(c, xh - 4, y1, xh + 5, y1);
  TextRight(c, xh - 6, (y0 + y1) / 2 - fs / 2, "hp = " + FmtNum(in.hpLim, 0));

  if (!RibsParallel(in)) return yAbove;
  const std::vector<int> ribs = RibsInside(in, DrawnSlab(S, width, shown));
  if (ribs.empty() || ribs.back() < 1) return yAbove;
  if (ribs.back() >= 2) {
    // Between the ribs one and two pitches right of the axis, a little under
    // the slab, clear of the top flange.
    const int xa = S.X(in.sLim), xb = S.X(2 * in.sLim);
    const int yd = y0 + 8 + fs / 4;
    Line(c, xa, yd, xb, yd);
    Line(c, xa, y0 + 2, xa, yd + 5);
    Line(c, xb, y0 + 2, xb, yd + 5);
    TextCentered(c, (xa + xb) / 2, yd + 4, "p = " + FmtNum(in.sLim, 0));
    return yAbove;
  }
  // Only the rib over the beam and its neighbours are drawn: between the
  // first two over the slab, where under it the line would cross the flange.
  const int xa = S.X(0), xb = S.X(in.sLim), yTop = S.Y(in.ha + in.hc);
  const int yd = yTop - 8 - fs / 4;
  Line(c, xa, yd, xb, yd);
  Line(c, xa, yTop - 2, xa, yd - 5);
  Line(c, xb, yTop - 2, xb, yd - 5);
  const int yText = yd - fs - 4;
  TextCentered(c, (xa + xb) / 2, yText, "p = " + FmtNum(in.sLim, 0));
  return yText;
}

std::string DeckCaption(const TInput& in) {
  const char* kind = in.Lim == kLimReEntrant ? "Lim lastinog repa" : "Lim trapezni";
  return std::string(kind) + " hp = " + FmtNum(in.hpLim, 0) + ", p = " + FmtNum(in.sLim, 0) +
         ", t = " + FmtNum(in.tLim, 2);
}

void DrawDeckCaption(TCanvas& c, const TRect& R, const TInput& in, int legendX,
                     const std::string& footnote, int fs) {
  const std::string caption = DeckCaption(in);
  const int w = c.TextWidth(caption);
  if (R.Left + 8 + w + fs <= legendX) {
    TextLeft(c, R.Left + 8, R.Top + 8, caption);
    return;
  }
  const int footnoteRight = R.Left + 8 + c.TextWidth(footnote);
  if (footnoteRight + fs <= R.Right - 8 - w) {
    TextRight(c, R.Right - 8, R.Bottom - fs - 6, caption);
    return;
  }
  TextLeft(c, R.Left + 8, R.Top + 8, caption);
}

}  // namespace kambrel
