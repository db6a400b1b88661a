#include "design/concrete_concrete/concrete_concrete.h"
#include "design/concrete_concrete/design_values.h"

namespace kambrel {

void DesignConcreteConcrete() {
  const TCcValues v = CcDesignValues();
  WriteSectionProperties(v);
  WriteBending(v);
  WriteShear(v);
  WriteInterfaceShear(v);
  WriteStressesAndCracks(v);
}

}  // namespace kambrel
