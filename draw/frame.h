#pragma once
// What the seven figures share: the figure table and its dispatcher, text
// placement, the title, the horizontal scale of the beam figures, the beam
// line, the support symbols and the arrow.
#include <string>

#include "calc/results.h"
#include "draw/canvas.h"

namespace kambrel {

inline constexpr int kFigureCount = 7;

// Rounding to the nearest integer, halves to the even neighbour. Values past
// ±1e9 pixels (never met by a sound figure) are held there, so that a
// degenerate input cannot overflow an int.
int RoundPx(double v);

// Title of figure `index`; every index other than 0..5 gives the connection plan's.
std::string FigureTitle(int index);
// Index of the figure whose report placeholder ("%MOMENT", ...) is exactly `line`; -1 if none.
int FigureIndex(const std::string& line);
// Draws figure `index` (0..6) into R; any other index draws nothing.
void DrawFigure(TCanvas& c, TRect R, const TResults& results, int index);

// The picture a figure is drawn into for a document: 1400 x 1000 for the
// cross-section, 1800 x 640 for every other figure.
TRect FigurePictureRect(int index);

// Font "Arial" of character height `size` px.
void SetFont(TCanvas& c, int size, bool bold, TColor color);
void TextLeft(TCanvas& c, int x, int y, const std::string& text);
void TextCentered(TCanvas& c, int x, int y, const std::string& text);
void TextRight(TCanvas& c, int x, int y, const std::string& text);
// Centred on x, but never closer than 2 px to the left or right edge of R.
void TextClamped(TCanvas& c, const TRect& R, int x, int y, const std::string& text);
// The left column TextClamped gives a text `width` px wide.
int ClampedLeft(const TRect& R, int x, int width);
void ClearRect(TCanvas& c, const TRect& R);
void DrawTitle(TCanvas& c, const TRect& R, const std::string& title);
// The box DrawTitle writes `title` into.
TRect TitleBox(TCanvas& c, const TRect& R, const std::string& title);
// A line from (x1, y1) to (x2, y2) with two head strokes `head` px long at the end.
void Arrow(TCanvas& c, int x1, int y1, int x2, int y2, int head);

// Horizontal scale of a beam figure.
struct TXScale {
  int x0 = 0;    // pixel column of the beam's left end
  int x1 = 0;    // pixel column of its right end
  double k = 0;  // [px/m]
};

// The beam of length L [m] spans R with margins of 6 % of the width on the left, 4 % on the right.
TXScale MakeXScale(const TRect& R, double L);
int XToPx(const TXScale& scale, double x);

// The beam's axis, a thick line from column xa to xb on row y.
void DrawBeamLine(TCanvas& c, int xa, int xb, int y);

// One support symbol under the beam axis point (x, y), of size s px.
void DrawSupport(TCanvas& c, int x, int y, bool leftEnd, bool clamped, int s);
// Every support of the beam, ends clamped as the input says.
void DrawSupports(TCanvas& c, const TXScale& scale, int y, const TResults& results, int s);

// Abscissa [m] of support i: the sum of the first i spans.
double SupportX(const TResults& results, int i);

}  // namespace kambrel
