#pragma once
// The records of what the design of a beam found, one member per kind of
// beam; only the member of the calculated kind is present.
#include <optional>

#include "design/construction_stage_record.h"
#include "design/steel_concrete_record.h"

namespace kambrel {

struct TDesignRecords {
  std::optional<TSteelConcreteDesign> SteelConcrete;
  // The construction stage of an unpropped steel-concrete beam, when checked.
  std::optional<TSteelConstructionStage> SteelConstruction;
};

}  // namespace kambrel
