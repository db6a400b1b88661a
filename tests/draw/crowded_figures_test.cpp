// Figures 1 to 6 of beams on which the fixed placement rules would put texts
// on one another: a short span beside long ones, many short spans, up to 100
// spans, an end support that lifts off, clamped ends. Every beam of the table runs through
// the calculation; the figures are drawn on the document's pictures and on
// the window's bands.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/calc_error.h"
#include "core/input.h"
#include "core/report.h"
#include "draw/canvas.h"
#include "draw/connection_plan.h"
#include "draw/diagrams.h"
#include "draw/frame.h"
#include "draw/recording_canvas.h"
#include "draw/section_figure.h"
#include "draw_test_util.h"
#include "support/report_text.h"

namespace kambrel {
namespace {

using test::Crosses;
using test::LinesOf;
using test::Overlap;
using test::TextBox;

constexpr TColor kRed = Rgb(208, 32, 32);
constexpr TColor kBlue = Rgb(16, 80, 192);
constexpr TColor kZoneTick = Rgb(128, 128, 128);

struct TBeam {
  const char* Name;
  std::vector<double> Spans;  // empty: the kind's own
  bool Clamped = false;
};

// 40 spans of 2,5 to 11,5 m in no order: 2,5; 9,5; 6,5; 3,5; 10,5; ...
std::vector<double> UnevenSpans() {
  std::vector<double> spans;
  for (int i = 0; i < 40; ++i) spans.push_back(2.5 + (7 * i) % 10);
  return spans;
}

const TBeam kBeams[] = {
    {"defaults", {}},
    {"one span", {8}},
    {"4; 9; 2,5; 7; 5", {4, 9, 2.5, 7, 5}},
    {"1; 15", {1, 15}},
    {"0,2; 10", {0.2, 10}},
    {"15 x 5 m", std::vector<double>(15, 5.0)},
    {"20 x 6 m", std::vector<double>(20, 6.0)},
    {"40 x 6 m", std::vector<double>(40, 6.0)},
    {"100 x 6 m", std::vector<double>(100, 6.0)},
    {"40 uneven spans", UnevenSpans()},
    {"clamped ends", {}, true},
};

struct TCalculated {
  std::string Name;
  TResults r;
};

// The beams of the table for the three kinds, calculated once.
const std::vector<TCalculated>& Beams() {
  static const std::vector<TCalculated> beams = [] {
    std::vector<TCalculated> out;
    for (int kind = 0; kind < 3; ++kind)
      for (const TBeam& b : kBeams) {
        const std::string name = std::string(TypeNames[kind]) + ", " + b.Name;
        try {
          auto run = testing_support::CalculateDefaults(kind, [&b](TInput& in) {
            if (!b.Spans.empty()) in.Rasponi = b.Spans;
            in.ClampL = in.ClampR = b.Clamped;
          });
          EXPECT_TRUE(run.r.Ok) << name << ": " << run.r.Msg;
          if (run.r.Ok) out.push_back({name, std::move(run.r)});
        } catch (const CalcError& e) {
          ADD_FAILURE() << name << ": " << e.what();
        }
      }
    return out;
  }();
  return beams;
}

// The document's picture, and the window's band of the sheet "Dijagrami".
std::vector<TRect> Pictures(int figure) {
  return {FigurePictureRect(figure), TRect{0, 0, 1000, 276}};
}

struct TDrawn {
  TRect R;
  TRecordingCanvas c;
};

std::vector<TDrawn> Draw(const TResults& r, int figure) {
  std::vector<TDrawn> out;
  for (const TRect& R : Pictures(figure)) {
    out.push_back({R, TRecordingCanvas{}});
    DrawFigure(out.back().c, R, r, figure);
  }
  return out;
}

std::string Where(const TCalculated& beam, const TRect& R) {
  return beam.Name + " in " + std::to_string(R.Width()) + " x " + std::to_string(R.Height()) + ": ";
}

// Value labels are written in bold; so is the title, in black.
std::vector<TRecord> BoldIn(const TRecordingCanvas& c, TColor color) {
  std::vector<TRecord> out;
  for (const auto& t : test::TextsIn(c, color))
    if (t.Font.Bold) out.push_back(t);
  return out;
}

TEST(CrowdedFigures, NoTextLiesOnAnotherOrOutsideThePicture) {
  SetDecimalSeparator(',');
  ASSERT_EQ(Beams().size(), 3 * std::size(kBeams));
  for (const auto& beam : Beams())
    for (int figure = 1; figure <= 6; ++figure)
      for (const auto& [R, c] : Draw(beam.r, figure)) {
        const auto texts = c.Of(TRecOp::Text);
        for (const auto& t : texts) {
          const TRect box = TextBox(t);
          EXPECT_TRUE(box.Left >= R.Left && box.Right <= R.Right && box.Top >= R.Top &&
                      box.Bottom <= R.Bottom)
              << Where(beam, R) << "figure " << figure << ", \"" << t.Text << '"';
        }
        for (std::size_t i = 0; i < texts.size(); ++i)
          for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(Overlap(TextBox(texts[i]), TextBox(texts[j])))
                << Where(beam, R) << "figure " << figure << ", \"" << texts[i].Text << "\" and \""
                << texts[j].Text << '"';
      }
}

// Point loads on the default steel-concrete beam (spans 8; 10; 8 m) where
// their labels crowd: close loads in one span, loads on either side of a
// support, loads over supports, fifty loads half a metre apart; propped and
// unpropped (the construction stage's band above the loads), with and
// without loads per span. No text lies on another or outside the picture,
// no point load's arrow runs through a text, every place gets its arrow, and
// where the loads are few every one is labelled.
TEST(CrowdedFigures, PointLoadTextsKeepClearOfEachOtherAndOfTheArrows) {
  SetDecimalSeparator(',');
  constexpr TColor kPointLoad = Rgb(150, 30, 30);
  std::vector<TPointLoadInput> fifty;
  for (int k = 0; k < 50; ++k) {
    const double x = 0.25 + 0.5 * k;  // along the beam, 0,25 to 24,75 m
    const int span = x < 8 ? 1 : x < 18 ? 2 : 3;
    fifty.push_back({span, x - (span == 1 ? 0 : span == 2 ? 8 : 18), 10.0 + k, k % 3 ? 5.0 : 0.0});
  }
  const struct {
    const char* name;
    std::vector<TPointLoadInput> loads;
    std::size_t places;
    bool allLabelled;
  } cases[] = {
      {"five close loads in span 2",
       {{2, 3, 40, 20}, {2, 3.4, 15, 0}, {2, 3.8, 0, 25}, {2, 4.2, 40, 20}, {2, 4.6, 10, 10}},
       5,
       true},
      {"either side of support 2", {{1, 7.7, 30, 20}, {2, 0.3, 30, 20}}, 2, true},
      {"over supports", {{1, 8, 25, 0}, {2, 0, 0, 15}, {3, 8, 10, 10}, {1, 0, 5, 5}}, 3, true},
      {"fifty loads", fifty, 50, false},
  };
  ASSERT_FALSE(Beams().empty());
  for (const auto& cs : cases)
    for (bool propped : {true, false})
      for (bool perSpan : {false, true}) {
        TResults r = Beams().front().r;
        r.Inp.Sile = cs.loads;
        r.Inp.Podupiranje = propped;
        r.g1 = propped ? 0 : 3.5;
        r.q1 = propped ? 0 : 1.5;
        if (perSpan) {
          r.Inp.DodatnoG = {0, 12.5, 3};
          r.Inp.DodatnoQ = {4, 0, 0};
        }
        const std::string name = std::string(cs.name) + (propped ? "" : ", unpropped") +
                                 (perSpan ? ", loads per span" : "") + " in ";
        for (const auto& [R, c] : Draw(r, 1)) {
          const std::string where =
              name + std::to_string(R.Width()) + " x " + std::to_string(R.Height()) + ": ";
          const auto texts = c.Of(TRecOp::Text);
          for (const auto& t : texts) {
            const TRect box = TextBox(t);
            EXPECT_TRUE(box.Left >= R.Left && box.Right <= R.Right && box.Top >= R.Top &&
                        box.Bottom <= R.Bottom)
                << where << '"' << t.Text << '"';
            for (const auto& line : LinesOf(c, kPointLoad))
              EXPECT_FALSE(Crosses(line, box)) << where << '"' << t.Text << '"';
          }
          for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
              EXPECT_FALSE(Overlap(TextBox(texts[i]), TextBox(texts[j])))
                  << where << '"' << texts[i].Text << "\" and \"" << texts[j].Text << '"';
          std::size_t shafts = 0;
          for (const auto& l : LinesOf(c, kPointLoad)) shafts += l.Pts[0].x == l.Pts[1].x;
          EXPECT_EQ(shafts, cs.places) << where;
          if (cs.allLabelled) {
            EXPECT_EQ(test::TextsIn(c, kPointLoad).size(), cs.places) << where;
          }
        }
      }
}

// Whether a text of the figure is `value` or ends in a blank and `value`
// ("L3 = 9,00 m", "max 202,8").
bool Writes(const TRecordingCanvas& c, const std::string& value) {
  for (const auto& t : c.Of(TRecOp::Text)) {
    const std::string& s = t.Text;
    if (s == value ||
        (s.size() > value.size() && s.ends_with(value) && s[s.size() - value.size() - 1] == ' '))
      return true;
  }
  return false;
}

// However many labels give way, the governing values keep theirs: the end
// supports' numbers and the longest span, the largest sagging and hogging
// moments, the largest shear forces of either sign, the largest final
// deflection, the largest and the smallest design reaction.
TEST(CrowdedFigures, GoverningValuesAreAlwaysLabelled) {
  SetDecimalSeparator(',');
  auto largest = [](const TDoubleArr& v) { return *std::max_element(v.begin(), v.end()); };
  auto smallest = [](const TDoubleArr& v) { return *std::min_element(v.begin(), v.end()); };
  for (const auto& beam : Beams()) {
    const TResults& r = beam.r;
    struct TWanted {
      int figure;
      std::string value;
    };
    std::vector<TWanted> wanted = {
        {1, "1"},
        {1, std::to_string(r.nSpans + 1)},
        {1, FmtNum(largest(r.Inp.Rasponi), 2) + " m"},
        {2, FmtNum(largest(r.MEdMax), 1)},
        {3, FmtNum(largest(r.VEdMax), 1)},
        {3, FmtNum(smallest(r.VEdMin), 1)},
        {4, FmtNum(largest(r.wFin), 1)},
        {5, FmtNum(largest(r.REdMax), 1)},
        {5, FmtNum(smallest(r.REdMin), 1)},
    };
    // A single pinned span has no support moment to write.
    if (r.nSpans > 1 || r.Inp.ClampL || r.Inp.ClampR)
      wanted.push_back({2, FmtNum(smallest(r.MEdMin), 1)});
    for (const auto& w : wanted)
      for (const auto& [R, c] : Draw(r, w.figure))
        EXPECT_TRUE(Writes(c, w.value))
            << Where(beam, R) << "figure " << w.figure << ", " << w.value;
  }
}

// The hogging value of a support stands clear above the peak of the minimum
// curve: no line of the figure (curve, axis, dotted support line) runs through it.
TEST(CrowdedFigures, SupportMomentsStandAboveTheirPeaks) {
  SetDecimalSeparator(',');
  for (const auto& beam : Beams())
    for (const auto& [R, c] : Draw(beam.r, 2)) {
      const auto minCurve = LinesOf(c, kBlue);
      for (const auto& label : BoldIn(c, kBlue)) {
        const TRect box = TextBox(label);
        for (const auto& line : c.Of(TRecOp::Line))
          EXPECT_FALSE(Crosses(line, box)) << Where(beam, R) << label.Text;
        for (const auto& seg : minCurve)
          for (const TPoint& p : seg.Pts) {
            if (box.Left <= p.x && p.x < box.Right) {
              EXPECT_LE(box.Bottom, p.y) << Where(beam, R) << label.Text;
            }
          }
      }
    }
}

// Part of the label's box lies on the visible area of its own colour: the
// maximum's area where the minimum's, filled over it, leaves it uncovered.
bool OnItsArea(const TRect& box, const std::vector<TPoint>& own, const std::vector<TPoint>* over) {
  return test::PixelsOn(box, own, over, 1) > 0;
}

TEST(CrowdedFigures, ShearValuesSitOnTheirOwnAreas) {
  SetDecimalSeparator(',');
  for (const auto& beam : Beams())
    for (const auto& [R, c] : Draw(beam.r, 3)) {
      const auto polys = c.Of(TRecOp::Polygon);
      ASSERT_EQ(polys.size(), 2u);  // the maximum's area, then the minimum's
      const auto& maxArea = polys[0].Pts;
      const auto& minArea = polys[1].Pts;
      const auto red = BoldIn(c, kRed), blue = BoldIn(c, kBlue);
      EXPECT_FALSE(red.empty()) << Where(beam, R);
      EXPECT_FALSE(blue.empty()) << Where(beam, R);
      for (const auto& label : red)
        EXPECT_TRUE(OnItsArea(TextBox(label), maxArea, &minArea)) << Where(beam, R) << label.Text;
      for (const auto& label : blue)
        EXPECT_TRUE(OnItsArea(TextBox(label), minArea, nullptr)) << Where(beam, R) << label.Text;
    }
}

TEST(CrowdedFigures, GoverningSpacingIsLabelledAndNoTickCrossesALabel) {
  SetDecimalSeparator(',');
  for (const auto& beam : Beams()) {
    double smallest = 0;
    for (const TZone& z : beam.r.Zones)
      if (z.s > 0 && (smallest == 0 || z.s < smallest)) smallest = z.s;
    ASSERT_GT(smallest, 0) << beam.Name;
    for (const auto& [R, c] : Draw(beam.r, 6)) {
      EXPECT_FALSE(c.Texts("s=" + FmtNum(smallest, 0)).empty()) << Where(beam, R);
      for (const auto& t : c.Of(TRecOp::Text)) {
        if (t.Text.rfind("s=", 0) != 0) continue;
        for (const auto& tick : LinesOf(c, kZoneTick))
          EXPECT_FALSE(Crosses(tick, TextBox(t))) << Where(beam, R) << t.Text;
      }
    }
  }
}

// Downward shafts under the beam beside a support's own upward arrow, counted
// for the support they stand nearest to.
std::vector<int> DownArrowsBeside(const TRecordingCanvas& c, const std::vector<int>& xs,
                                  int reach) {
  std::vector<int> n(xs.size(), 0);
  for (const auto& l : c.Of(TRecOp::Line)) {
    const TPoint a = l.Pts[0], b = l.Pts[1];
    if (a.x != b.x || b.y - a.y <= reach) continue;
    const auto nearest = std::min_element(
        xs.begin(), xs.end(), [&](int u, int v) { return std::abs(u - a.x) < std::abs(v - a.x); });
    if (*nearest != a.x && std::abs(*nearest - a.x) <= reach)
      ++n[static_cast<std::size_t>(nearest - xs.begin())];
  }
  return n;
}

TEST(CrowdedFigures, UpliftIsMarkedAndExplained) {
  SetDecimalSeparator(',');
  int lifting = 0;
  for (const auto& beam : Beams()) {
    bool any = false;
    for (double v : beam.r.REdMin) any = any || v < 0;
    lifting += any;
    for (const auto& [R, c] : Draw(beam.r, 5)) {
      const TXScale S = MakeXScale(R, beam.r.Ltot);
      std::vector<int> xs;
      for (int i = 0; i <= beam.r.nSpans; ++i) xs.push_back(XToPx(S, SupportX(beam.r, i)));
      const auto arrows = DownArrowsBeside(c, xs, R.Height() / 20);
      for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_EQ(arrows[i], beam.r.REdMin[i] < 0 ? 1 : 0) << Where(beam, R) << "R" << i + 1;
      bool legend = false;
      for (const auto& t : c.Of(TRecOp::Text))
        legend = legend || t.Text.find("odizanje") != std::string::npos;
      EXPECT_EQ(legend, any) << Where(beam, R);
    }
  }
  EXPECT_GE(lifting, 5);  // the short end spans lift their end supports
}

// Steel-concrete beams on profiled decking: trapezoidal ribs across the beam,
// re-entrant ribs along it (a rib over the beam, its pitch dimensioned), and
// either on a slab only 600 mm wide. Every figure on the document's picture,
// on the window's band and on a middling cross-section sheet: no text lies on
// another, the texts of figures 1 to 6 and those the deck adds to the
// cross-section stay inside the picture, and no line runs through the latter.
TEST(CrowdedFigures, DeckBeamsKeepTheirTextsApart) {
  SetDecimalSeparator(',');
  const struct {
    const char* name;
    int lim, direction;
    double B, b0, bDno, s, hp;
  } cases[] = {
      {"trapezoidal across", kLimTrapezoidal, kLimPerpendicular, 2500, 120, 100, 200, 60},
      {"re-entrant along", kLimReEntrant, kLimParallel, 2500, 100, 130, 150, 50},
      {"trapezoidal along, B = 600", kLimTrapezoidal, kLimParallel, 600, 120, 100, 200, 60},
      {"re-entrant across, B = 600", kLimReEntrant, kLimPerpendicular, 600, 100, 130, 150, 50},
  };
  for (const auto& cs : cases) {
    auto run = testing_support::CalculateDefaults(0, [&cs](TInput& in) {
      in.Lim = cs.lim;
      in.LimSmjer = cs.direction;
      in.B = cs.B;
      in.b0Lim = cs.b0;
      in.bDnoLim = cs.bDno;
      in.sLim = cs.s;
      in.hpLim = cs.hp;
    });
    ASSERT_TRUE(run.r.Ok) << cs.name << ": " << run.r.Msg;
    for (int figure = 0; figure < kFigureCount; ++figure) {
      std::vector<TRect> pictures = Pictures(figure);
      if (figure == 0) pictures.push_back(TRect{0, 0, 800, 600});
      for (const TRect& R : pictures) {
        TRecordingCanvas c;
        DrawFigure(c, R, run.r, figure);
        const std::string where = std::string(cs.name) + " in " + std::to_string(R.Width()) +
                                  " x " + std::to_string(R.Height()) + ", figure " +
                                  std::to_string(figure) + ": ";
        const auto texts = c.Of(TRecOp::Text);
        for (std::size_t i = 0; i < texts.size(); ++i)
          for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(Overlap(TextBox(texts[i]), TextBox(texts[j])))
                << where << '"' << texts[i].Text << "\" and \"" << texts[j].Text << '"';
        for (const auto& t : texts) {
          const bool deckText = t.Text.starts_with("Lim ") || t.Text.starts_with("hp = ") ||
                                t.Text.starts_with("p = ");
          if (figure == 0 && !deckText) continue;
          const TRect box = TextBox(t);
          EXPECT_TRUE(box.Left >= R.Left && box.Right <= R.Right && box.Top >= R.Top &&
                      box.Bottom <= R.Bottom)
              << where << '"' << t.Text << '"';
          if (figure == 0) {
            for (const auto& line : c.Of(TRecOp::Line))
              EXPECT_FALSE(Crosses(line, box)) << where << '"' << t.Text << '"';
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kambrel
