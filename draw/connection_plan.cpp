#include "draw/connection_plan.h"

#include <algorithm>
#include <string>

#include "core/report.h"
#include "draw/frame.h"

namespace kambrel {

namespace {

constexpr TColor kStrip = Rgb(240, 240, 240);
constexpr TColor kRowMark = Rgb(144, 0, 0);
constexpr TColor kZoneTick = Rgb(128, 128, 128);
constexpr TColor kLegend = Rgb(80, 80, 80);

// Marks at the centres of `count` equal parts of the zone: evenly spread, never
// touching the zone ends.
void DrawRowMarks(TCanvas& c, const TXScale& S, const TZone& z, int yT, int yB) {
  if (!(z.s > 0)) return;
  const int count = std::min(RoundPx((z.x1 - z.x0) / (z.s / 1000)), kMaxRowMarks);
  for (int k = 0; k < count; ++k) {
    const double xm = z.x0 + (z.x1 - z.x0) * (k + 0.5) / std::max(count, 1);
    const int x = XToPx(S, xm);
    c.MoveTo(x, yT + 2);
    c.LineTo(x, yB - 2);
  }
}

// Runs of adjacent zones of one span with the same spacing share one tick and one label.
void DrawSpacingLabels(TCanvas& c, const TXScale& S, const std::vector<TZone>& zones, int yB,
                       int a, int fs) {
  int prev = -100000;
  std::size_t i = 0;
  while (i < zones.size()) {
    std::size_t j = i;
    while (j + 1 < zones.size() && zones[j + 1].s == zones[i].s &&
           zones[j + 1].span == zones[i].span)
      ++j;
    const int gx0 = XToPx(S, zones[i].x0), gx1 = XToPx(S, zones[j].x1);
    const int mid = (gx0 + gx1) / 2;
    c.SetPenColor(kZoneTick);
    c.MoveTo(gx0, yB + a + 6);
    c.LineTo(gx0, yB + a + 6 + 3 * fs);
    const std::string label = "s=" + FmtNum(zones[i].s, 0);
    const int w = c.TextWidth(label);
    if (w + 4 < gx1 - gx0)
      TextCentered(c, mid, yB + a + 8, label);
    else if (w < mid - prev)
      TextCentered(c, mid, yB + a + fs + 10, label);
    prev = mid;
    i = j + 1;
  }
}

}  // namespace

void DrawConnectionPlan(TCanvas& c, TRect R, const TResults& results) {
  ClearRect(c, R);
  DrawTitle(c, R, FigureTitle(6) + " - " + MarkupToPlain(results.ConnText));
  const int H = R.Height();
  const TXScale S = MakeXScale(R, results.Ltot);

  const int fs = std::max(10, H / 20);
  const int yT = R.Top + RoundPx(0.3 * H);
  const int yB = R.Top + RoundPx(0.52 * H);
  const int a = H / 16;

  c.SetBrushStyle(TBrushStyle::Solid);
  c.SetBrushColor(kStrip);
  c.SetPenColor(kBlack);
  c.Rectangle(XToPx(S, 0), yT, XToPx(S, results.Ltot), yB);
  DrawSupports(c, S, yB, results, std::max(8, a));

  c.SetPenColor(kRowMark);
  c.SetPenWidth(1);
  for (const TZone& z : results.Zones) DrawRowMarks(c, S, z, yT, yB);

  SetFont(c, fs, false, kBlack);
  DrawSpacingLabels(c, S, results.Zones, yB, a, fs);

  SetFont(c, fs, false, kLegend);
  TextLeft(c, R.Left + 8, R.Bottom - fs - 6,
           "Razmaci spajala u mm, crtice prikazuju poprečne redove spajala");
}

}  // namespace kambrel
