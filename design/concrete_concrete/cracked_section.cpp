#include "design/concrete_concrete/cracked_section.h"

#include "design/context.h"

namespace kambrel {

void Crack(const TCalcContext& c, TCrackedSection& cs, double creepFactor) {
  SecSetCreep(cs.s, creepFactor);
  ElasticProps(cs.s, true, cs.p, 200000, &c.CrackedAxes);
}

}  // namespace kambrel
