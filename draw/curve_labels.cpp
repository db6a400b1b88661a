#include "draw/curve_labels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/report.h"
#include "draw/frame.h"
#include "draw/label_room.h"
#include "draw/palette.h"

namespace kambrel {

namespace {

enum class TAlign { Left, Centre, Right };

// A place a value label may take: its top row, and the column it starts at,
// is centred on or ends at.
struct TSpot {
  int x = 0;
  int y = 0;
  TAlign align = TAlign::Centre;
};

// The texts written on a curve figure so far, so that a value label goes to
// the first of its places inside the figure that keeps clear of them.
struct TLabelRoom {
  TRect Bounds;
  std::vector<TRect> Taken;
  int Gap = 0;

  bool Free(const TRect& box) const {
    return box.Left >= Bounds.Left && box.Right <= Bounds.Right && box.Top >= Bounds.Top &&
           box.Bottom <= Bounds.Bottom && IsClear(Taken, box, Gap);
  }
};

// The value at station i as its label writes it, and the label's width.
struct TValueText {
  std::string Text;
  int Width = 0;
};

TValueText MeasureValue(TCanvas& c, const TCurvePlot& P, int i, const TDoubleArr& values,
                        TColor color) {
  TValueText t{FmtNum(values[static_cast<std::size_t>(i)], 1)};
  SetFont(c, P.fl, true, color);
  t.Width = c.TextWidth(t.Text);
  return t;
}

// The label in bold at the first of `spots` clear of the texts in `room`, or
// at the first of them when none is. The font is the one MeasureValue set.
void PlaceLabel(TCanvas& c, const TCurvePlot& P, TLabelRoom& room, const TValueText& t,
                const std::vector<TSpot>& spots) {
  if (spots.empty()) return;
  auto boxAt = [&](const TSpot& s) {
    const int w = t.Width;
    const int left = s.align == TAlign::Left    ? s.x
                     : s.align == TAlign::Right ? s.x - w
                                                : s.x - w / 2;
    return TextBoxAt(left, s.y, w, P.fl);
  };
  TRect box = boxAt(spots.front());
  for (const TSpot& s : spots)
    if (room.Free(boxAt(s))) {
      box = boxAt(s);
      break;
    }
  room.Taken.push_back(box);
  c.SetBrushStyle(TBrushStyle::None);
  c.TextOut(box.Left, box.Top, t.Text);
}

// Labels the value at station i, if the plot reaches it, at the first clear
// place that `spotsFor` gives for a label of its width.
template <class TSpotsFor>
void LabelValue(TCanvas& c, const TCurvePlot& P, TLabelRoom& room, int i, const TDoubleArr& values,
                TColor color, TSpotsFor spotsFor) {
  if (i < 0 || i >= P.n) return;
  const TValueText t = MeasureValue(c, P, i, values, color);
  PlaceLabel(c, P, room, t, spotsFor(t.Width));
}

// A maximum label sits below a point under the axis and above a point over it;
// a minimum label the other way round. Should that place be taken, the other side.
std::vector<TSpot> SpanSpots(const TCurvePlot& P, int i, const TDoubleArr& values, bool isMax) {
  const double v = values[static_cast<std::size_t>(i)];
  const int yv = P.YToPx(v);
  const bool below = (P.sigma * v >= 0) == isMax;
  const int x = P.XPx(i);
  return {{x, below ? yv + 2 : yv - P.fl - 3}, {x, below ? yv - P.fl - 3 : yv + 2}};
}

// The highest row of either curve over columns left to right: the ends of
// every piece of the curves that reaches them.
int TopOfCurves(const TCurvePlot& P, int left, int right) {
  int top = P.YToPx(0);
  for (int j = 0; j + 1 < P.n; ++j) {
    if (P.XPx(j + 1) < left || P.XPx(j) > right) continue;
    for (int k : {j, j + 1})
      for (const TDoubleArr* v : {P.p, P.q})
        top = std::min(top, P.YToPx((*v)[static_cast<std::size_t>(k)]));
  }
  return top;
}

// A support moment is written above the plot, over its support: clear of the
// curves, which all lie below the plot's top, and of the dotted support line,
// which starts there. Centred, else beside the line; else a line higher; else
// beside the line just above its peak and the curves (where the legend takes
// the top right); else along the first line, half a character at a time, up
// to twice its width away.
std::vector<TSpot> SupportSpots(const TCurvePlot& P, int i, int width) {
  const int x = P.XPx(i);
  const int y = P.yT - P.fl - 3;
  std::vector<TSpot> spots;
  for (int row : {y, y - P.fl - 3})
    for (TSpot s : {TSpot{x, row, TAlign::Centre}, TSpot{x - 3, row, TAlign::Right},
                    TSpot{x + 3, row, TAlign::Left}})
      spots.push_back(s);
  const int peak = TopOfCurves(P, x, x);
  spots.push_back(
      {x - 3, std::min(peak, TopOfCurves(P, x - 3 - width, x - 3)) - P.fl - 3, TAlign::Right});
  spots.push_back(
      {x + 3, std::min(peak, TopOfCurves(P, x + 3, x + 3 + width)) - P.fl - 3, TAlign::Left});
  const int step = std::max(2, P.fl / 2);
  for (int d = step; d <= 2 * width; d += step) {
    spots.push_back({x - 3 - d, y, TAlign::Right});
    spots.push_back({x + 3 + d, y, TAlign::Left});
  }
  return spots;
}

// A shear value sits on its own area: inside its span beside the support
// line, between its curve and the area's floor over the label's whole width
// where the area is deep enough, else against its point; never across the
// axis. The floor is the axis, or for the maximum the minimum's curve where
// that lies between (its area is filled over the maximum's). Should that place
// be taken, just outside its point.
std::vector<TSpot> ShearSpots(const TCurvePlot& P, int i, const TDoubleArr& values,
                              const TDoubleArr* coveredBy, bool leftEnd, int width) {
  const int y0 = P.YToPx(0);
  const int yv = P.YToPx(values[static_cast<std::size_t>(i)]);
  const bool under = yv > y0;
  const int x = leftEnd ? P.XPx(i) + 3 : P.XPx(i) - 3;
  const int left = leftEnd ? x : x - width, right = leftEnd ? x + width : x;
  // Over the label's columns within the span, from the ends of every piece of
  // the curves that reaches them: the curve's row nearest the axis, the
  // floor's row nearest the curve.
  const int first = i - (i % kStationsPerSpan);
  const int last = std::min(first + kStationsPerSpan, P.n) - 1;
  auto nearer = [under](int a, int b) { return under ? std::min(a, b) : std::max(a, b); };
  auto farther = [under](int a, int b) { return under ? std::max(a, b) : std::min(a, b); };
  int yNear = yv, yFloor = y0;
  for (int j = first; j < last; ++j) {
    if (P.XPx(j + 1) < left || P.XPx(j) > right) continue;
    for (int k : {j, j + 1}) {
      yNear = nearer(yNear, P.YToPx(values[static_cast<std::size_t>(k)]));
      if (coveredBy)
        yFloor = farther(yFloor, farther(y0, P.YToPx((*coveredBy)[static_cast<std::size_t>(k)])));
    }
  }
  const int axisSide = under ? y0 + 3 : y0 - P.fl - 3;
  const int clear = under ? yNear - P.fl - 3 : yNear + 2;
  const bool fits = under ? clear >= yFloor + 3 : clear + P.fl + 3 <= yFloor;
  const int inside = fits    ? clear
                     : under ? std::max(yv - P.fl - 3, axisSide)
                             : std::min(yv + 2, axisSide);
  const int outside = under ? yv + 2 : yv - P.fl - 3;
  const TAlign align = leftEnd ? TAlign::Left : TAlign::Right;
  return {{x, inside, align}, {x, outside, align}};
}

// The title and the legend, which the value labels must leave clear.
TLabelRoom RoomAfterTitleAndLegend(TCanvas& c, const TRect& R, const TCurvePlot& P, int figure,
                                   const std::string& unit) {
  TLabelRoom room;
  room.Bounds = R;
  room.Gap = P.fl / 4;
  const int titleHeight = std::max(12, R.Height() / 22);
  SetFont(c, titleHeight, true, kBlack);
  room.Taken.push_back(
      TextBoxAt(R.Left + 8, R.Top + 4, c.TextWidth(FigureTitle(figure)), titleHeight));
  SetFont(c, P.fl, false, kMaxLine);
  for (bool isMax : {true, false}) {
    const int w = c.TextWidth(CurveLegendText(figure, isMax, unit));
    room.Taken.push_back(TextBoxAt(R.Right - 8 - w, isMax ? R.Top + 6 : R.Top + P.fl + 8, w, P.fl));
  }
  return room;
}

}  // namespace

std::string CurveLegendText(int figure, bool isMax, const std::string& unit) {
  if (figure == 4) return (isMax ? "w,fin (konačni) " : "w,inst (trenutni) ") + unit;
  return (isMax ? "max " : "min ") + unit;
}

// Each span's extreme of the "max" curve (moments, deflections); the shear
// values at both ends of every span; the support moments.
void DrawValueLabels(TCanvas& c, const TRect& R, const TCurvePlot& P, const TResults& results,
                     int figure, const std::string& unit) {
  TLabelRoom room = RoomAfterTitleAndLegend(c, R, P, figure, unit);
  const TDoubleArr& p = *P.p;
  const TDoubleArr& q = *P.q;
  for (int m = 0; m < results.nSpans; ++m) {
    const int f = kStationsPerSpan * m;
    if (figure == 3) {
      // The maximum shear at the span's left end, the minimum at its right
      // end: the values the span is designed for. A negative maximum lies
      // under the minimum's area, which hides its curve: it has no area to sit on.
      if (f < P.n && p[static_cast<std::size_t>(f)] >= 0)
        LabelValue(c, P, room, f, p, kMaxLine,
                   [&](int w) { return ShearSpots(P, f, p, &q, true, w); });
      const int last = f + kStationsPerSpan - 1;
      LabelValue(c, P, room, last, q, kMinLine,
                 [&](int w) { return ShearSpots(P, last, q, nullptr, false, w); });
      continue;
    }
    const int end = std::min(f + kStationsPerSpan, P.n);
    int u = -1;
    for (int i = f; i < end; ++i)
      if (u < 0 ||
          P.sigma * p[static_cast<std::size_t>(i)] > P.sigma * p[static_cast<std::size_t>(u)])
        u = i;
    if (u >= 0 && std::fabs(p[static_cast<std::size_t>(u)]) > 1e-6)
      LabelValue(c, P, room, u, p, kMaxLine, [&](int) { return SpanSpots(P, u, p, true); });
  }
  if (figure == 2) {
    std::vector<int> stations;
    for (int m = 1; m < results.nSpans; ++m) stations.push_back(kStationsPerSpan * m);
    if (results.Inp.ClampL) stations.push_back(0);
    if (results.Inp.ClampR) stations.push_back(results.nStations - 1);
    for (int i : stations)
      LabelValue(c, P, room, i, q, kMinLine, [&](int w) { return SupportSpots(P, i, w); });
  }
}

}  // namespace kambrel
