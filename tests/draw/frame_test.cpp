// The drawing frame: figure table, text placement, title, scale, arrow, supports.
#include "draw/frame.h"

#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "draw/canvas.h"
#include "draw/connection_plan.h"
#include "draw/diagrams.h"
#include "draw/recording_canvas.h"
#include "draw/section_figure.h"
#include "draw_test_util.h"

namespace kambrel {
namespace {

using test::BeamResults;

TEST(FigureTable, IndexOfPlaceholderIsExactMatchOnly) {
  const struct {
    const char* line;
    int index;
  } cases[] = {
      {"%PRESJEK", 0},  {"%SUSTAV", 1},    {"%MOMENT", 2},  {"%POPRECNA", 3}, {"%PROGIB", 4},
      {"%REAKCIJE", 5}, {"%SPREZANJE", 6}, {"%moment", -1}, {" %MOMENT", -1}, {"%MOMENT ", -1},
      {"MOMENT", -1},   {"", -1},          {"%", -1},       {"%MOMENTI", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(FigureIndex(c.line), c.index) << '"' << c.line << '"';
}

TEST(FigureTable, TitlesAndTheirFallback) {
  EXPECT_EQ(FigureTitle(0), "Poprečni presjek");
  EXPECT_EQ(FigureTitle(1), "Statički sustav i opterećenje");
  EXPECT_EQ(FigureTitle(2), "Anvelopa momenata savijanja MEd (GSN)");
  EXPECT_EQ(FigureTitle(3), "Anvelopa poprečnih sila VEd (GSN)");
  EXPECT_EQ(FigureTitle(4), "Progibna linija (trenutni i konačni progib)");
  EXPECT_EQ(FigureTitle(5), "Reakcije ležajeva");
  for (int i : {6, 7, -1, 1000}) EXPECT_EQ(FigureTitle(i), "Plan sprezanja") << i;
}

TEST(FigureTable, PictureSizes) {
  EXPECT_EQ(FigurePictureRect(0), (TRect{0, 0, 1400, 1000}));
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(FigurePictureRect(i), (TRect{0, 0, 1800, 640}));
}

TEST(DrawFigure, IndexOutsideTheTableLeavesTheCanvasUntouched) {
  SetDecimalSeparator(',');
  const TResults r = BeamResults({5, 5});
  for (int index : {7, -1, 100}) {
    TRecordingCanvas c;
    DrawFigure(c, TRect{0, 0, 1000, 276}, r, index);
    EXPECT_EQ(c.CallCount(), 0) << index;
  }
}

TEST(DrawFigure, EveryFigureBeginsByClearingItsRectangle) {
  SetDecimalSeparator(',');
  TResults r = BeamResults({5, 5});
  SecAddMat(r.Sec, TMat{});
  SecAddLayer(r.Sec, 0, kTagBeamBody, 0, 300, 200);
  r.Sec.H = 300;
  const TRect R{10, 280, 1010, 556};
  for (int index = 0; index < kFigureCount; ++index) {
    TRecordingCanvas c;
    DrawFigure(c, R, r, index);
    ASSERT_FALSE(c.Records().empty()) << index;
    const TRecord& first = c.Records().front();
    EXPECT_EQ(first.Op, TRecOp::Rectangle) << index;
    EXPECT_EQ(first.Pts, (std::vector<TPoint>{{10, 280}, {1010, 556}})) << index;
    EXPECT_EQ(first.Brush.Color, kWhite);
    EXPECT_EQ(first.Brush.Style, TBrushStyle::Solid);
    EXPECT_EQ(first.Pen.Color, kWhite);
    // Every figure but the cross-section carries its title at the top left.
    const auto title = c.Of(TRecOp::Text);
    if (index == 0) continue;
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(title.front().Text.rfind(FigureTitle(index), 0), 0u) << index;
    EXPECT_EQ(title.front().Pts[0], (TPoint{18, 284}));
    EXPECT_TRUE(title.front().Font.Bold);
  }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    double v;
    int r;
  } cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0}, {-1.5, -2},
               {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7},  {-7.0, -7}};
  for (const auto& c : cases) EXPECT_EQ(RoundPx(c.v), c.r) << c.v;
  // Degenerate values cannot overflow an int.
  EXPECT_EQ(RoundPx(1e300), 1000000000);
  EXPECT_EQ(RoundPx(-1e300), -1000000000);
}

TEST(XScale, MarginsAreSixAndFourPercentOfTheWidth) {
  const TXScale s = MakeXScale(TRect{100, 0, 1100, 50}, 10.0);
  EXPECT_EQ(s.x0, 160);
  EXPECT_EQ(s.x1, 1060);
  EXPECT_DOUBLE_EQ(s.k, 90.0);
  EXPECT_EQ(XToPx(s, 0), 160);
  EXPECT_EQ(XToPx(s, 10), 1060);
  EXPECT_EQ(XToPx(s, 1.0 / 180), 160);  // 0.5 px rounds to the even 0
  EXPECT_EQ(XToPx(s, 3.0 / 180), 162);  // 1.5 px rounds to 2
  // 6 % of 75 is 4.5 and rounds to 4; 4 % of 75 is 3.
  const TXScale t = MakeXScale(TRect{0, 0, 75, 10}, 1.0);
  EXPECT_EQ(t.x0, 4);
  EXPECT_EQ(t.x1, 72);
}

TEST(XScale, BeamOfTheSystemFigureSpansTheMargins) {
  SetDecimalSeparator(',');
  const TResults r = BeamResults({7, 8, 7});
  TRecordingCanvas c;
  DrawFigure(c, TRect{0, 0, 1000, 276}, r, 1);
  bool found = false;
  for (const auto& l : c.Of(TRecOp::Line))
    if (l.Pen.Width == 3) {
      EXPECT_EQ(l.Pts[0].x, 60);
      EXPECT_EQ(l.Pts[1].x, 960);
      found = true;
    }
  EXPECT_TRUE(found);
}

TEST(Title, HeightFollowsTheRectangle) {
  const struct {
    int h;
    int size;
  } cases[] = {{276, 12}, {640, 29}, {200, 12}, {1000, 45}};
  for (const auto& cs : cases) {
    TRecordingCanvas c;
    DrawTitle(c, TRect{20, 30, 1020, 30 + cs.h}, "Naslov");
    const auto t = c.Of(TRecOp::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Font.Height, cs.size) << cs.h;
    EXPECT_EQ(t[0].Font.Name, "Arial");
    EXPECT_TRUE(t[0].Font.Bold);
    EXPECT_EQ(t[0].Font.Color, kBlack);
    EXPECT_EQ(t[0].Brush.Style, TBrushStyle::None);
    EXPECT_EQ(t[0].Pts[0], (TPoint{28, 34}));
  }
}

TEST(Text, PlacementRules) {
  TRecordingCanvas c(
      [](const std::string& text, const TRecFont&) { return static_cast<int>(text.size()); });
  TextLeft(c, 50, 5, "abcdefg");
  TextCentered(c, 50, 5, "abcdefg");  // 7 div 2 = 3
  TextRight(c, 50, 5, "abcdefg");
  const auto t = c.Of(TRecOp::Text);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].Pts[0].x, 50);
  EXPECT_EQ(t[1].Pts[0].x, 47);
  EXPECT_EQ(t[2].Pts[0].x, 43);
  for (const auto& r : t) EXPECT_EQ(r.Brush.Style, TBrushStyle::None);
}

TEST(Text, ClampedKeepsTwoPixelsFromTheEdges) {
  const std::string hundred(100, 'x');
  TRecordingCanvas c(
      [](const std::string& text, const TRecFont&) { return static_cast<int>(text.size()); });
  const TRect R{200, 0, 1200, 100};
  TextClamped(c, R, R.Left + 10, 7, hundred);   // pushed right
  TextClamped(c, R, R.Right - 10, 7, hundred);  // pushed left
  TextClamped(c, R, 700, 7, hundred);           // centred
  TextClamped(c, R, R.Left - 500, 7, hundred);  // far outside
  const auto t = c.Of(TRecOp::Text);
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].Pts[0], (TPoint{R.Left + 2, 7}));
  EXPECT_EQ(t[1].Pts[0].x, R.Right - 2 - 100);
  EXPECT_EQ(t[2].Pts[0].x, 650);
  EXPECT_EQ(t[3].Pts[0].x, R.Left + 2);
}

TEST(Arrow, HeadStrokesRunBackAtPointFourRadians) {
  TRecordingCanvas c;
  Arrow(c, 100, 0, 100, 50, 5);
  const auto l = c.Of(TRecOp::Line);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].Pts, (std::vector<TPoint>{{100, 0}, {100, 50}}));
  // 5 sin 0.4 = 1.95 -> 2 and 5 cos 0.4 = 4.61 -> 5.
  EXPECT_EQ(l[1].Pts, (std::vector<TPoint>{{100, 50}, {98, 45}}));
  EXPECT_EQ(l[2].Pts, (std::vector<TPoint>{{100, 50}, {102, 45}}));

  TRecordingCanvas up;
  Arrow(up, 10, 100, 10, 20, 8);  // upwards: heads below the tip
  const auto u = up.Of(TRecOp::Line);
  ASSERT_EQ(u.size(), 3u);
  // 8 sin 0.4 = 3.12 -> 3 and 8 cos 0.4 = 7.37 -> 7.
  EXPECT_EQ(u[1].Pts[1], (TPoint{13, 27}));
  EXPECT_EQ(u[2].Pts[1], (TPoint{7, 27}));
}

TEST(Support, PinnedIsATriangleOnAGroundLine) {
  TRecordingCanvas c;
  DrawSupport(c, 100, 50, true, false, 10);
  const auto p = c.Of(TRecOp::Polygon);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].Pts, (std::vector<TPoint>{{100, 50}, {95, 60}, {105, 60}}));
  EXPECT_EQ(p[0].Brush.Color, kWhite);
  EXPECT_EQ(p[0].Pen.Color, kBlack);
  const auto l = c.Of(TRecOp::Line);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Pts, (std::vector<TPoint>{{90, 62}, {110, 62}}));
}

TEST(Support, ClampedHatchPointsAwayFromTheBeamWithTruncatedHalves) {
  for (bool leftEnd : {true, false}) {
    TRecordingCanvas c;
    DrawSupport(c, 100, 50, leftEnd, true, 11);
    const auto l = c.Of(TRecOp::Line);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0].Pts, (std::vector<TPoint>{{100, 39}, {100, 61}}));
    EXPECT_EQ(l[0].Pen.Width, 2);
    // (i * 11) div 2 for i = -2..2 is -11, -5, 0, 5, 11 (truncated toward zero).
    const int ys[] = {39, 45, 50, 55, 61};
    const int dx = leftEnd ? -5 : 5;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(l[static_cast<std::size_t>(i) + 1].Pts,
                (std::vector<TPoint>{{100, ys[i]}, {100 + dx, ys[i] + 5}}));
      EXPECT_EQ(l[static_cast<std::size_t>(i) + 1].Pen.Width, 1);
    }
    EXPECT_TRUE(c.Of(TRecOp::Polygon).empty());
  }
}

TEST(Support, EndsAreClampedAsTheInputSays) {
  TResults r = BeamResults({4, 6});
  const TXScale s = MakeXScale(TRect{0, 0, 1000, 100}, 10);  // 90 px/m from 60
  for (int clamp = 0; clamp < 4; ++clamp) {
    r.Inp.ClampL = clamp & 1;
    r.Inp.ClampR = clamp & 2;
    TRecordingCanvas c;
    DrawSupports(c, s, 40, r, 10);
    std::vector<int> pinnedX;
    for (const auto& p : c.Of(TRecOp::Polygon)) pinnedX.push_back(p.Pts[0].x);
    std::vector<int> clampedX;
    for (const auto& l : c.Of(TRecOp::Line))
      if (l.Pen.Width == 2) clampedX.push_back(l.Pts[0].x);
    std::vector<int> wantPinned, wantClamped;
    (r.Inp.ClampL ? wantClamped : wantPinned).push_back(60);
    wantPinned.push_back(420);
    (r.Inp.ClampR ? wantClamped : wantPinned).push_back(960);
    EXPECT_EQ(pinnedX, wantPinned) << clamp;
    EXPECT_EQ(clampedX, wantClamped) << clamp;
  }
}

}  // namespace
}  // namespace kambrel
