#pragma once
// Pieces shared by the timber-concrete design files; not part of the kind's entry points.
#include <string>

namespace kambrel {

// Design strengths [MPa] and the fastener resistance [N] of the context's input.
struct TTimberStrengths {
  double fmd = 0;   // fm,d
  double ft0d = 0;  // ft,0,d
  double fc0d = 0;  // fc,0,d
  double fvd = 0;   // fv,d
  double fcd = 0;   // slab concrete
  double fctd = 0;  // slab concrete, tension
  double FvRd = 0;  // one fastener [N]
};
TTimberStrengths TimberStrengths();

// Fv,Rd = kmod·Fv,Rk/γM of one fastener [N].
double FastenerResistance();

// Largest design shears of span i [kN]: the whole span and its middle half.
struct TSpanShears {
  double support = 0;
  double middle = 0;
};
TSpanShears SpanShears(int i);

// Fastener utilisation of span i for the spacings derived from smin, with the
// span's shears already known (ConnectorUtilisation without the station scans).
double ConnectorUtilisationFor(int i, double smin, const TSpanShears& v);

// Report sections.
void WriteConnectionSection();  // fasteners, spacings, zones; fills Ctx().Zones
void WriteUltimateState(int state, const TTimberStrengths& f);
std::string UltimateStateText(int state);

}  // namespace kambrel
