#pragma once
// Timber-concrete beams: gamma method of EN 1995-1-1, Annex B, on the calculation state.
#include <string>

#include "core/input.h"
#include "design/beam_kind.h"

namespace kambrel {

// Everything that sets this kind apart, for the driver, the deflections and the figures.
const TBeamKindDesign& TimberConcreteKind();

struct TGammaSec {
  double gamma1 = 0;
  double a1 = 0;    // [mm]
  double a2 = 0;    // [mm]
  double EIef = 0;  // [N·mm²]
  double E1 = 0;    // [MPa]
  double E2 = 0;    // [MPa]
  double A1 = 0;    // [mm²]
  double A2 = 0;    // [mm²]
  double I1 = 0;    // [mm⁴]
  double I2 = 0;    // [mm⁴]
};

// Input that makes the timber-concrete design meaningless: the message, or "".
std::string CheckTimberConcreteInput(const TInput& inp);

double GammaLength(const TCalcContext& c, int i);  // [mm]
void GammaProps(const TCalcContext& c, int i, bool uls, TGammaSec& out, double s, double kc,
                double kt, double kk);
// States: 0 ULS t=0, 1 ULS t=∞, 2 SLS instantaneous, 3 SLS permanent t=∞, 4 SLS variable t=∞.
void GammaSection(const TCalcContext& c, int i, int state, TGammaSec& out, double s);
double ConnectorForce(const TInput& in, const TGammaSec& g, double V, double s);  // [N]
double ConnectorUtilisation(const TCalcContext& c, int i, double smin);
// Sizes sMinSpan, sMaxSpan and sEfSpan of the state from its envelopes.
void CalcConnectorSpacing(TCalcContext& c);

void DesignTimberConcrete(TCalcContext& c);

}  // namespace kambrel
