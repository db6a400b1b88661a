#include "draw/frame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "draw/connection_plan.h"
#include "draw/diagrams.h"
#include "draw/section_figure.h"

namespace kambrel {

namespace {

struct TFigureRow {
  const char* Title;
  const char* Placeholder;
};

const std::array<TFigureRow, kFigureCount> kFigures = {{
    {"Poprečni presjek", "%PRESJEK"},
    {"Statički sustav i opterećenje", "%SUSTAV"},
    {"Anvelopa momenata savijanja MEd (GSN)", "%MOMENT"},
    {"Anvelopa poprečnih sila VEd (GSN)", "%POPRECNA"},
    {"Progibna linija (trenutni i konačni progib)", "%PROGIB"},
    {"Reakcije ležajeva", "%REAKCIJE"},
    {"Plan sprezanja", "%SPREZANJE"},
}};

}  // namespace

int RoundPx(double v) {
  constexpr double kLimit = 1e9;
  if (std::isnan(v)) return 0;
  v = std::clamp(v, -kLimit, kLimit);
  double f = std::floor(v);
  const double frac = v - f;
  if (frac > 0.5 || (frac == 0.5 && std::fmod(f, 2.0) != 0.0)) f += 1.0;
  return static_cast<int>(f);
}

std::string FigureTitle(int index) {
  if (index < 0 || index > 5) return kFigures[6].Title;
  return kFigures[static_cast<std::size_t>(index)].Title;
}

int FigureIndex(const std::string& line) {
  for (std::size_t i = 0; i < kFigures.size(); ++i)
    if (line == kFigures[i].Placeholder) return static_cast<int>(i);
  return -1;
}

void DrawFigure(TCanvas& c, TRect R, const TResults& results, int index) {
  switch (index) {
    case 0: DrawSection(c, R, results); break;
    case 1: DrawSystem(c, R, results); break;
    case 2: DrawMoments(c, R, results); break;
    case 3: DrawShear(c, R, results); break;
    case 4: DrawDeflections(c, R, results); break;
    case 5: DrawReactions(c, R, results); break;
    case 6: DrawConnectionPlan(c, R, results); break;
    default: break;
  }
}

TRect FigurePictureRect(int index) {
  return index == 0 ? TRect{0, 0, 1400, 1000} : TRect{0, 0, 1800, 640};
}

void SetFont(TCanvas& c, int size, bool bold, TColor color) {
  c.SetFontName("Arial");
  c.SetFontHeight(size);
  c.SetFontBold(bold);
  c.SetFontColor(color);
}

void TextLeft(TCanvas& c, int x, int y, const std::string& text) {
  c.SetBrushStyle(TBrushStyle::None);
  c.TextOut(x, y, text);
}

void TextCentered(TCanvas& c, int x, int y, const std::string& text) {
  c.SetBrushStyle(TBrushStyle::None);
  c.TextOut(x - c.TextWidth(text) / 2, y, text);
}

void TextRight(TCanvas& c, int x, int y, const std::string& text) {
  c.SetBrushStyle(TBrushStyle::None);
  c.TextOut(x - c.TextWidth(text), y, text);
}

void TextClamped(TCanvas& c, const TRect& R, int x, int y, const std::string& text) {
  const int left = ClampedLeft(R, x, c.TextWidth(text));
  c.SetBrushStyle(TBrushStyle::None);
  c.TextOut(left, y, text);
}

int ClampedLeft(const TRect& R, int x, int width) {
  const int h = width / 2;
  return std::max(R.Left + h + 2, std::min(R.Right - h - 2, x)) - h;
}

void ClearRect(TCanvas& c, const TRect& R) {
  c.SetBrushStyle(TBrushStyle::Solid);
  c.SetBrushColor(kWhite);
  c.SetPenColor(kWhite);
  c.Rectangle(R.Left, R.Top, R.Right, R.Bottom);
}

namespace {

int TitleHeight(const TRect& R) { return std::max(12, R.Height() / 22); }

}  // namespace

void DrawTitle(TCanvas& c, const TRect& R, const std::string& title) {
  SetFont(c, TitleHeight(R), true, kBlack);
  TextLeft(c, R.Left + 8, R.Top + 4, title);
}

TRect TitleBox(TCanvas& c, const TRect& R, const std::string& title) {
  const int h = TitleHeight(R);
  SetFont(c, h, true, kBlack);
  return TRect{R.Left + 8, R.Top + 4, R.Left + 8 + c.TextWidth(title), R.Top + 4 + h};
}

void Arrow(TCanvas& c, int x1, int y1, int x2, int y2, int head) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
  const double a = std::atan2(y2 - y1, x2 - x1);
  for (double d : {-0.4, 0.4}) {
    c.MoveTo(x2, y2);
    c.LineTo(x2 - RoundPx(head * std::cos(a + d)), y2 - RoundPx(head * std::sin(a + d)));
  }
}

TXScale MakeXScale(const TRect& R, double L) {
  const int W = R.Width();
  TXScale s;
  s.x0 = R.Left + RoundPx(0.06 * W);
  s.x1 = R.Right - RoundPx(0.04 * W);
  s.k = (s.x1 - s.x0) / L;
  return s;
}

int XToPx(const TXScale& scale, double x) { return scale.x0 + RoundPx(x * scale.k); }

void DrawBeamLine(TCanvas& c, int xa, int xb, int y) {
  c.SetPenColor(kBlack);
  c.SetPenWidth(3);
  c.MoveTo(xa, y);
  c.LineTo(xb, y);
  c.SetPenWidth(1);
}

void DrawSupport(TCanvas& c, int x, int y, bool leftEnd, bool clamped, int s) {
  c.SetPenColor(kBlack);
  c.SetPenWidth(1);
  if (clamped) {
    c.SetPenWidth(2);
    c.MoveTo(x, y - s);
    c.LineTo(x, y + s);
    c.SetPenWidth(1);
    // The hatch points away from the beam.
    const int dx = leftEnd ? -(s / 2) : s / 2;
    for (int i = -2; i <= 2; ++i) {
      const int yi = y + (i * s) / 2;
      c.MoveTo(x, yi);
      c.LineTo(x + dx, yi + s / 2);
    }
    return;
  }
  c.SetBrushStyle(TBrushStyle::Solid);
  c.SetBrushColor(kWhite);
  c.Polygon({{x, y}, {x - s / 2, y + s}, {x + s / 2, y + s}});
  c.MoveTo(x - s, y + s + 2);
  c.LineTo(x + s, y + s + 2);
}

double SupportX(const TResults& results, int i) {
  const auto& spans = results.Inp.Rasponi;
  double x = 0;
  for (int j = 0; j < i && j < static_cast<int>(spans.size()); ++j)
    x += spans[static_cast<std::size_t>(j)];
  return x;
}

void DrawSupports(TCanvas& c, const TXScale& scale, int y, const TResults& results, int s) {
  const int n = results.nSpans;
  for (int i = 0; i <= n; ++i) {
    const int x = XToPx(scale, SupportX(results, i));
    const bool clamped = (i == 0 && results.Inp.ClampL) || (i == n && results.Inp.ClampR);
    DrawSupport(c, x, y, i == 0, clamped, s);
  }
}

}  // namespace kambrel
