#include "design/concrete_concrete/design_values.h"

#include <numbers>

#include "design/concrete_concrete/concrete_concrete.h"
#include "section/section.h"

namespace kambrel {

double EffDepthCC(const TInput& in) { return in.hp + in.hc - (in.cBot + in.dSw + in.dBar / 2); }

TCcValues CcDesignValues(const TInput& in) {
  TCcValues v;
  // EN 1992-1-1, 2.4.2.4 and 3.1.6 with αcc = 1.0
  v.fcdG = in.fckG / 1.5;
  v.fcdP = in.fckP / 1.5;
  v.fyd = in.fyk / 1.15;
  v.d = EffDepthCC(in);
  v.z = 0.9 * v.d;
  v.As = in.nBar * std::numbers::pi * in.dBar * in.dBar / 4;
  v.fctmG = ConcreteFctm(in.fckG);
  return v;
}

}  // namespace kambrel
