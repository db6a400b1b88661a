#pragma once
// The records of what the design of a beam found, one member per kind of
// beam; only the member of the calculated kind is present.
#include <optional>

#include "design/concrete_concrete_record.h"
#include "design/steel_concrete_record.h"
#include "design/timber_concrete_record.h"

namespace kambrel {

struct TDesignRecords {
  std::optional<TSteelConcreteDesign> SteelConcrete;
  std::optional<TConcreteConcreteDesign> ConcreteConcrete;
  std::optional<TTimberConcreteDesign> TimberConcrete;
};

}  // namespace kambrel
