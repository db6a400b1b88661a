#include "design/stations.h"

#include <algorithm>
#include <cmath>

#include "analysis/fem.h"
#include "design/context.h"

namespace kambrel {

double XSupport(const TCalcContext& c, int i) {
  double x = 0;
  for (int k = 0; k < i && k < static_cast<int>(c.SpanL.size()); ++k) x += c.SpanL[k];
  return x;
}

int StLeftOfSupport(int i) { return i == 0 ? 0 : kStationsPerSpan * i - 1; }

int StRightOfSupport(const TCalcContext& c, int i) {
  return i == c.nSpans ? c.nStations - 1 : kStationsPerSpan * i;
}

bool SpanLeftRestrained(const TCalcContext& c, int i) { return i > 0 || c.Inp.ClampL; }

bool SpanRightRestrained(const TCalcContext& c, int i) { return i < c.nSpans - 1 || c.Inp.ClampR; }

bool SupportRestrained(const TCalcContext& c, int i) {
  if (i == 0) return c.Inp.ClampL;
  if (i == c.nSpans) return c.Inp.ClampR;
  return i > 0 && i < c.nSpans;
}

double SupportMin(const TCalcContext& c, const TDoubleArr& arr, int i) {
  return std::min(arr[StLeftOfSupport(i)], arr[StRightOfSupport(c, i)]);
}

double SupportShear(const TCalcContext& c, int i) {
  return std::max(c.VEdAbs[StLeftOfSupport(i)], c.VEdAbs[StRightOfSupport(c, i)]);
}

double ZoneMaxShear(const TCalcContext& c, int i, double a, double b) {
  return ZoneMaxShear(c, i, a, b, [](const TCalcContext& ctx, int s) { return ctx.VEdAbs[s]; });
}

double ZoneMaxShear(const TCalcContext& c, int i, double a, double b,
                    double (*shearAt)(const TCalcContext& c, int s)) {
  // Only the stations of span i: they are 80·i … 80·i + 79.
  const double x0 = XSupport(c, i);
  const double L = c.SpanL[i];
  double m = 0;
  const int first = kStationsPerSpan * i;
  const int last = std::min(first + kStationsPerSpan, c.nStations);
  for (int s = first; s < last; ++s) {
    if (c.ResG.span[s] != i) continue;
    const double r = (c.ResG.x[s] - x0) / L;
    if (r >= a - 1e-9 && r <= b + 1e-9) m = std::max(m, shearAt(c, s));
  }
  return m;
}

}  // namespace kambrel
