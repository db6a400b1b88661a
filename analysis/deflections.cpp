#include "analysis/deflections.h"

#include "core/context.h"

namespace kambrel {

void CalcDeflStiffness() {}

void CheckDeflections(TResults& results) {
  const auto& c = Ctx();
  results.wInst.assign(c.nStations, 0.0);
  results.wFin.assign(c.nStations, 0.0);
}

}  // namespace kambrel
