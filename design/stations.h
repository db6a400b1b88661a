#pragma once
// Addressing the envelopes: supports 0..nSpans, spans 0..nSpans-1,
// 80 stations per span (two per element).
#include "core/types.h"

namespace kambrel {

double XSupport(int i);  // [m]
int StLeftOfSupport(int i);
int StRightOfSupport(int i);
bool SpanLeftRestrained(int i);
bool SpanRightRestrained(int i);
bool SupportRestrained(int i);
double SupportMin(const TDoubleArr& arr, int i);
double SupportShear(int i);                      // [kN]
double ZoneMaxShear(int i, double a, double b);  // [kN]

// The connection is designed in ten zones of equal length per span.
inline constexpr int kZonesPerSpan = 10;

}  // namespace kambrel
