// Figure 5: the support reactions under the beam, one label block a support.
#include <algorithm>
#include <string>
#include <vector>

#include "core/report.h"
#include "draw/diagrams.h"
#include "draw/frame.h"
#include "draw/label_room.h"
#include "draw/palette.h"

namespace kambrel {

namespace {

constexpr TColor kCharacteristic = Rgb(64, 64, 64);
constexpr TColor kUplift = kMinLine;

// The value of support i, or 0 for a record whose array stops short.
double ValueAt(const TDoubleArr& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
}

// One line of a support's label block.
struct TBlockLine {
  std::string Text;
  bool Bold = false;
  TColor Color;
};

// The label block of support i: its name, the design maximum and minimum and the
// characteristic reactions. The compact block writes the values alone, one a
// line, in the order the legend names them.
std::vector<TBlockLine> ReactionBlock(const TResults& r, int i, bool compact) {
  std::string name = "R";  // appended piecewise: GCC 12 warns falsely on "R" + string
  name += std::to_string(i + 1);
  const std::string mx = FmtNum(ValueAt(r.REdMax, i), 1), mn = FmtNum(ValueAt(r.REdMin, i), 1);
  const std::string g = FmtNum(ValueAt(r.Rgk, i), 1), q = FmtNum(ValueAt(r.RqkMax, i), 1);
  if (compact)
    return {{name, true, kBlack},
            {mx, false, kMaxLine},
            {mn, false, kMinLine},
            {g, false, kCharacteristic},
            {q, false, kCharacteristic}};
  return {{name, true, kBlack},
          {"max " + mx, false, kMaxLine},
          {"min " + mn, false, kMinLine},
          {"Rg=" + g + " Rq=" + q, false, kCharacteristic}};
}

// The columns the block under column x covers, each line kept inside R.
TSpread BlockSpread(TCanvas& c, const TRect& R, int x, int fs,
                    const std::vector<TBlockLine>& block) {
  TSpread s{R.Right, R.Left};
  for (const TBlockLine& line : block) {
    SetFont(c, fs, line.Bold, line.Color);
    const int w = c.TextWidth(line.Text);
    const int left = ClampedLeft(R, x, w);
    s.Left = std::min(s.Left, left);
    s.Right = std::max(s.Right, left + w);
  }
  return s;
}

void DrawBlock(TCanvas& c, const TRect& R, int x, int y, int fs,
               const std::vector<TBlockLine>& block) {
  for (const TBlockLine& line : block) {
    SetFont(c, fs, line.Bold, line.Color);
    TextClamped(c, R, x, y, line.Text);
    y += fs + 2;
  }
}

struct TReactionLayout {
  bool Compact = false;
  std::vector<int> Rows;     // per support: 0 the row under the arrows, 1 the one below it, -1 none
  std::vector<int> Centres;  // per support: the column its lines are centred on
};

// The supports whose reactions govern: the largest design reaction, then the
// smallest (the strongest uplift where a support lifts off), each the first of
// the supports whose value reads the same.
std::vector<std::size_t> GoverningSupports(const TResults& r, std::size_t n) {
  auto first = [&](const TDoubleArr& v, bool largest) {
    std::size_t extreme = 0;
    for (std::size_t i = 1; i < n; ++i) {
      const double a = ValueAt(v, static_cast<int>(i)), b = ValueAt(v, static_cast<int>(extreme));
      if (largest ? a > b : a < b) extreme = i;
    }
    const std::string text = FmtNum(ValueAt(v, static_cast<int>(extreme)), 1);
    std::size_t i = 0;
    while (FmtNum(ValueAt(v, static_cast<int>(i)), 1) != text) ++i;
    return i;
  };
  return {first(r.REdMax, true), first(r.REdMin, false)};
}

// Full blocks in one row where no block touches its neighbour; else full
// blocks in two rows, every other one moved down, where the picture is deep
// enough; else the compact blocks, narrow enough for supports 100 px apart in
// a document picture.
TReactionLayout LayOutReactions(TCanvas& c, const TRect& R, const TResults& r,
                                const std::vector<int>& xs, int yTop, int fs) {
  const int gap = fs / 2;
  auto spreads = [&](bool compact) {
    std::vector<TSpread> out;
    for (std::size_t i = 0; i < xs.size(); ++i)
      out.push_back(BlockSpread(c, R, xs[i], fs, ReactionBlock(r, static_cast<int>(i), compact)));
    return out;
  };
  const std::vector<TSpread> full = spreads(false);
  const int lines = static_cast<int>(ReactionBlock(r, 0, false).size());
  const bool twoRowsFit = yTop + (2 * lines - 1) * (fs + 2) + fs <= R.Bottom - 2;
  for (int rows = 1; rows <= (twoRowsFit ? 2 : 1); ++rows) {
    std::vector<int> assigned = RowsFor(full, rows, gap);
    if (!assigned.empty()) return {false, std::move(assigned), xs};
  }
  const std::vector<TSpread> compact = spreads(true);
  std::vector<int> assigned = RowsFor(compact, 1, gap);
  if (!assigned.empty()) return {true, std::move(assigned), xs};
  // Supports closer than a compact block is wide: the blocks move apart, each
  // as little as it must; the names say which is whose.
  const std::vector<TSpread> apart = SpreadApart(compact, R.Left + 2, R.Right - 2, gap);
  if (!apart.empty()) {
    std::vector<int> centres;
    for (const TSpread& s : apart) centres.push_back((s.Left + s.Right) / 2);
    return {true, std::vector<int>(xs.size(), 0), std::move(centres)};
  }
  // Too many for that: the governing reactions, moved apart should they
  // touch, and as many others as find room under their supports; the
  // report's table lists them all.
  std::vector<std::size_t> governing = GoverningSupports(r, xs.size());
  std::sort(governing.begin(), governing.end());
  governing.erase(std::unique(governing.begin(), governing.end()), governing.end());
  std::vector<TSpread> blocks = compact, own;
  for (std::size_t g : governing) own.push_back(compact[g]);
  own = SpreadApart(own, R.Left + 2, R.Right - 2, gap);
  std::vector<int> centres = xs;
  for (std::size_t k = 0; k < own.size(); ++k) {
    const std::size_t g = governing[k];
    centres[g] += own[k].Left - blocks[g].Left;
    blocks[g] = own[k];
  }
  return {true, RowsWhereRoom(blocks, governing, 1, gap), std::move(centres)};
}

// "odizanje" beside a short downward arrow, under the figure's legend.
void DrawUpliftLegend(TCanvas& c, const TRect& R, int fs) {
  SetFont(c, fs, false, kUplift);
  const std::string text = "odizanje ležaja (min REd < 0)";
  const int y = R.Top + fs + 10;
  TextRight(c, R.Right - 8, y, text);
  const int x = R.Right - 8 - c.TextWidth(text) - fs / 2;
  c.SetPenColor(kUplift);
  c.SetPenWidth(2);
  Arrow(c, x, y + 3, x, y + fs - 3, std::max(4, fs / 5));
  c.SetPenWidth(1);
}

}  // namespace

void DrawReactions(TCanvas& c, TRect R, const TResults& results) {
  ClearRect(c, R);
  DrawTitle(c, R, FigureTitle(5));
  const int H = R.Height();
  const TXScale S = MakeXScale(R, results.Ltot);

  const int fs = std::max(10, H / 20);
  const int yB = R.Top + RoundPx(0.3 * H);
  const int a = H / 14;
  const int d = RoundPx(0.18 * H);
  const int e = yB + a + d;

  DrawBeamLine(c, XToPx(S, 0), XToPx(S, results.Ltot), yB);
  DrawSupports(c, S, yB, results, std::max(10, H / 14));

  std::vector<int> xs;
  for (int i = 0; i <= results.nSpans; ++i) xs.push_back(XToPx(S, SupportX(results, i)));
  const TReactionLayout layout = LayOutReactions(c, R, results, xs, e + 10, fs);
  const int rowPitch = static_cast<int>(ReactionBlock(results, 0, false).size()) * (fs + 2);
  bool uplift = false;
  for (int i = 0; i <= results.nSpans; ++i) {
    const int x = xs[static_cast<std::size_t>(i)];
    c.SetPenColor(kMaxLine);
    c.SetPenWidth(2);
    Arrow(c, x, e + 6, x, yB + a + 6, 8);
    if (ValueAt(results.REdMin, i) < 0) {
      // The support holds the beam down in some arrangement: a downward arrow beside the upward
      // one, nearer to it than to the next support's.
      uplift = true;
      int beside = std::max(6, fs / 3);
      if (i < results.nSpans)
        beside = std::min(beside, std::max(2, (xs[static_cast<std::size_t>(i) + 1] - x) / 3));
      const int xd = x + beside;
      c.SetPenColor(kUplift);
      Arrow(c, xd, yB + a + 6, xd, e + 6, 8);
    }
    c.SetPenWidth(1);
    const int row = layout.Rows[static_cast<std::size_t>(i)];
    if (row < 0) continue;
    DrawBlock(c, R, layout.Centres[static_cast<std::size_t>(i)], e + 10 + row * rowPitch, fs,
              ReactionBlock(results, i, layout.Compact));
  }
  SetFont(c, fs, false, kBlack);
  TextRight(c, R.Right - 8, R.Top + 6,
            layout.Compact ? "Ispod Ri redom: max REd, min REd (GSN), Rg, Rq [kN]"
                           : "REd (GSN) i karakteristične vrijednosti [kN]");
  if (uplift) DrawUpliftLegend(c, R, fs);
}

}  // namespace kambrel
