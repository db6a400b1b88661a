#pragma once
// Pieces shared by the timber-concrete design files; not part of the kind's entry points.
#include <string>

#include "core/input.h"
#include "design/timber_concrete_record.h"

namespace kambrel {

struct TCalcContext;

// EN 1995-1-1, 6.1.7(2): the effective width kcr·b of a member in shear, solid timber.
inline constexpr double kKcr = 0.67;

// Weights per metre of beam [kN/m]: the timber beam of its weight density and
// the slab concrete at 25 kN/m³, fresh or hardened.
double TimberBeamWeight(const TInput& in);
double TimberSlabWeight(const TInput& in);

// Design strengths and factors of the input.
TTimberConcreteStrengths TimberStrengths(const TInput& in);

// Fv,Rd = kmod·Fv,Rk/γM of one fastener [N].
double FastenerResistance(const TInput& in);

// The design forces of the two stages at station s [kNm], [kN]. The composite
// section's: the design envelopes of a propped beam; unpropped, those of g and
// q alone. The bare timber's of the construction stage (g1 with γG or 1,0):
// 0 for a propped beam.
double CompositeSagging(const TCalcContext& c, int s);
double CompositeHogging(const TCalcContext& c, int s);
double CompositeShear(const TCalcContext& c, int s);  // |VEd|
double StageSagging(const TCalcContext& c, int s);
double StageHogging(const TCalcContext& c, int s);
double StageShear(const TCalcContext& c, int s);  // |VEd|
// The smaller of momentAt at the stations either side of support i.
double SupportHogging(const TCalcContext& c, int i,
                      double (*momentAt)(const TCalcContext& c, int s));

// Largest design shears of span i [kN]: the whole span and its middle half;
// of the composite section, which alone loads the fasteners.
struct TSpanShears {
  double support = 0;
  double middle = 0;
};
TSpanShears SpanShears(const TCalcContext& c, int i);

// Fastener utilisation of span i for the spacings derived from smin, with the
// span's shears already known (ConnectorUtilisation without the station scans).
double ConnectorUtilisationFor(const TCalcContext& c, int i, double smin, const TSpanShears& v);

// The fastener spacings, the effective stiffness of every span and the
// fastener zones of the record; fills the zones of the state too.
void ComputeConnection(TCalcContext& c, TTimberConcreteConnection& rec);
void WriteConnectionSection(const TInput& in, const TTimberConcreteStrengths& f,
                            const TTimberConcreteConnection& rec);
// States: 0 t = 0, 1 t = ∞ (GammaSection's ultimate states).
void ComputeUltimateState(const TCalcContext& c, int state, const TTimberConcreteStrengths& f,
                          TTimberUltimateState& rec);
void WriteUltimateState(const TTimberConcreteDesign& d, int state);
std::string UltimateStateText(int state);

}  // namespace kambrel
