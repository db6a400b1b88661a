#include "design/concrete_concrete/concrete_concrete.h"

#include "core/context.h"
#include "section/elastic.h"

namespace kambrel {

std::string CheckConcreteConcreteInput(const TInput&) { return {}; }

void DesignConcreteConcrete() {}

double CcEffectiveEI(int i, double, double creepFactor, double) {
  TSec s;
  SecCopy(Ctx().SpanSec[i], s);
  SecSetCreep(s, creepFactor);
  TSecProps p;
  ElasticProps(s, false, p, 200000);
  return 200000 * p.I * 1e-9;
}

}  // namespace kambrel
