#include "design/steel_concrete/deck_geometry.h"

#include <cmath>

namespace kambrel {

double RibTopWidth(const TInput& in) {
  return in.Lim == kLimTrapezoidal ? 2 * in.b0Lim - in.bDnoLim : in.b0Lim;
}

double RibMeanWidth(const TInput& in) { return (RibTopWidth(in) + in.bDnoLim) / 2; }

double DeckDevelopedLength(const TInput& in) {
  const double top = RibTopWidth(in);
  const double side = std::hypot(in.hpLim, (top - in.bDnoLim) / 2);
  return in.sLim - top + in.bDnoLim + 2 * side;
}

double DeckAreaPerMetre(const TInput& in) {
  return in.tLim * DeckDevelopedLength(in) / in.sLim * 1000;
}

double SlabConcreteDepth(const TInput& in) {
  if (!HasDeck(in)) return in.hc;
  return in.hc - in.hpLim + in.hpLim * RibMeanWidth(in) / in.sLim;
}

double SlabDepthAboveRibs(const TInput& in) { return HasDeck(in) ? in.hc - in.hpLim : in.hc; }

}  // namespace kambrel
