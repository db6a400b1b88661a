#include "calc/beam_kinds.h"

#include "design/concrete_concrete/concrete_concrete.h"
#include "design/steel_concrete/steel_concrete.h"
#include "design/timber_concrete/timber_concrete.h"

namespace kambrel {

const TBeamKindDesign& DesignOf(BeamKind kind) {
  switch (kind) {
    case BeamKind::SteelConcrete: return SteelConcreteKind();
    case BeamKind::ConcreteConcrete: return ConcreteConcreteKind();
    case BeamKind::TimberConcrete: break;
  }
  return TimberConcreteKind();
}

}  // namespace kambrel
