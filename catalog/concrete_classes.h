#pragma once
// Strength classes of concrete, EN 1992-1-1 Table 3.1.
#include <span>
#include <string_view>

#include "core/input.h"

namespace kambrel {

struct TConcreteClass {
  std::string_view Name;  // "C30/37"
  double fck = 0;         // characteristic cylinder strength [MPa]
  double fckCube = 0;     // characteristic cube strength [MPa]
};

// C20/25 to C50/60, ascending.
std::span<const TConcreteClass> ConcreteClasses();

// The class of that name (exact), or nullptr.
const TConcreteClass* FindConcreteClass(std::string_view name);

// The slab's concrete (fckP) and the precast beam's concrete (fckG).
void ApplySlabConcrete(const TConcreteClass& cls, TInput& input);
bool MatchesSlabConcrete(const TConcreteClass& cls, const TInput& input);
void ApplyBeamConcrete(const TConcreteClass& cls, TInput& input);
bool MatchesBeamConcrete(const TConcreteClass& cls, const TInput& input);

}  // namespace kambrel
