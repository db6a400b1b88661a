#include "design/timber_concrete/timber_concrete.h"

#include "core/context.h"

namespace kambrel {

std::string CheckTimberConcreteInput(const TInput&) { return {}; }

void GammaSection(int, int, TGammaSec& out, double) {
  const TInput& in = Ctx().Inp;
  out = {};
  out.EIef = in.E0mean * in.bt * in.ht * in.ht * in.ht / 12.0;
}

void CalcConnectorSpacing() {}

void DesignTimberConcrete() {}

}  // namespace kambrel
