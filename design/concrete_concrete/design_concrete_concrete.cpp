#include "design/concrete_concrete/concrete_concrete.h"
#include "design/concrete_concrete/design_values.h"
#include "design/context.h"

namespace kambrel {

void DesignConcreteConcrete(TCalcContext& c) {
  const TCcValues v = CcDesignValues(c.Inp);
  WriteSectionProperties(c, v);
  WriteBending(c, v);
  WriteShear(c, v);
  WriteInterfaceShear(c, v);
  WriteStressesAndCracks(c, v);
}

}  // namespace kambrel
