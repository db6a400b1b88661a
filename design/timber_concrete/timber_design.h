#pragma once
// Pieces shared by the timber-concrete design files; not part of the kind's entry points.
#include <string>

#include "core/input.h"

namespace kambrel {

struct TCalcContext;

// Design strengths [MPa] and the fastener resistance [N] of the input.
struct TTimberStrengths {
  double fmd = 0;   // fm,d
  double ft0d = 0;  // ft,0,d
  double fc0d = 0;  // fc,0,d
  double fvd = 0;   // fv,d
  double fcd = 0;   // slab concrete
  double fctd = 0;  // slab concrete, tension
  double FvRd = 0;  // one fastener [N]
};
TTimberStrengths TimberStrengths(const TInput& in);

// Fv,Rd = kmod·Fv,Rk/γM of one fastener [N].
double FastenerResistance(const TInput& in);

// Largest design shears of span i [kN]: the whole span and its middle half.
struct TSpanShears {
  double support = 0;
  double middle = 0;
};
TSpanShears SpanShears(const TCalcContext& c, int i);

// Fastener utilisation of span i for the spacings derived from smin, with the
// span's shears already known (ConnectorUtilisation without the station scans).
double ConnectorUtilisationFor(const TCalcContext& c, int i, double smin, const TSpanShears& v);

// Report sections.
void WriteConnectionSection(TCalcContext& c);  // fasteners, spacings, zones; fills Zones
void WriteUltimateState(const TCalcContext& c, int state, const TTimberStrengths& f);
std::string UltimateStateText(int state);

}  // namespace kambrel
