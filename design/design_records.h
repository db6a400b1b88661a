#pragma once
// The records of what the design of a beam found: one member per kind of
// beam, of which only the calculated kind's is present, and the deflections
// every kind has.
#include <optional>
#include <vector>

#include "design/concrete_concrete_record.h"
#include "design/concrete_construction_record.h"
#include "design/construction_stage_record.h"
#include "design/deflection_record.h"
#include "design/steel_concrete_record.h"
#include "design/timber_concrete_record.h"
#include "design/timber_construction_record.h"
#include "design/vibration_record.h"

namespace kambrel {

struct TDesignRecords {
  std::optional<TSteelConcreteDesign> SteelConcrete;
  std::optional<TConcreteConcreteDesign> ConcreteConcrete;
  std::optional<TTimberConcreteDesign> TimberConcrete;
  std::vector<TSpanDeflection> Deflections;  // one per span
  // The construction stage of an unpropped steel-concrete beam, when checked.
  std::optional<TSteelConstructionStage> SteelConstruction;
  // The construction stage of an unpropped timber-concrete beam, when checked.
  std::optional<TTimberConstructionStage> TimberConstruction;
  // The floor's vibration, when checked (TInput::Vibracije).
  std::optional<TVibration> Vibration;
  // The construction stage of an unpropped precast beam, when checked.
  std::optional<TConcreteConstructionStage> ConcreteConstruction;
};

}  // namespace kambrel
