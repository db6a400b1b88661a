#pragma once
// Strength classes of structural timber: solid softwood (EN 338) and glued laminated
// timber (EN 14080).
#include <span>
#include <string_view>

#include "core/input.h"

namespace kambrel {

struct TTimberClass {
  std::string_view Name;  // "C24", "GL24h"
  double fmk = 0;         // bending strength [MPa]
  double ft0k = 0;        // tension parallel to grain [MPa]
  double fc0k = 0;        // compression parallel to grain [MPa]
  double fvk = 0;         // shear [MPa]
  double E0mean = 0;      // mean modulus of elasticity parallel to grain [MPa]
  double RhoMean = 0;     // mean density [kg/m³]
};

// C16 to C40, then GL20h to GL32h, then GL20c to GL32c.
std::span<const TTimberClass> TimberClasses();

// The class of that name (exact), or nullptr.
const TTimberClass* FindTimberClass(std::string_view name);

// The weight density taken for the self-weight [kN/m³]: ρmean/100, so 4,2 for 420 kg/m³.
double TimberWeightDensity(const TTimberClass& cls);

// Writes fmk, ft0k, fc0k, fvk, E0mean and gamDrvo.
void ApplyTimberClass(const TTimberClass& cls, TInput& input);
bool MatchesTimberClass(const TTimberClass& cls, const TInput& input);

}  // namespace kambrel
