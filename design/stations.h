#pragma once
// Addressing the envelopes: supports 0..nSpans, spans 0..nSpans-1,
// 80 stations per span (two per element).
#include "core/types.h"

namespace kambrel {

struct TCalcContext;

double XSupport(const TCalcContext& c, int i);  // [m]
int StLeftOfSupport(int i);
int StRightOfSupport(const TCalcContext& c, int i);
bool SpanLeftRestrained(const TCalcContext& c, int i);
bool SpanRightRestrained(const TCalcContext& c, int i);
bool SupportRestrained(const TCalcContext& c, int i);
// The smaller of arr at the stations either side of support i.
double SupportMin(const TCalcContext& c, const TDoubleArr& arr, int i);
double SupportShear(const TCalcContext& c, int i);                      // [kN]
double ZoneMaxShear(const TCalcContext& c, int i, double a, double b);  // [kN]
// The largest shear [kN] of span i between a·L and b·L, the shear at a station
// s given by shearAt(s) in place of the design envelope's.
double ZoneMaxShear(const TCalcContext& c, int i, double a, double b,
                    double (*shearAt)(const TCalcContext& c, int s));

// The connection is designed in ten zones of equal length per span.
inline constexpr int kZonesPerSpan = 10;

}  // namespace kambrel
