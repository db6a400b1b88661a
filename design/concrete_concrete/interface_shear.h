#pragma once
// Shear at the interface between the precast beam and the slab cast on it
// (EN 1992-1-1, 6.2.5).
#include <array>

namespace kambrel {

// Roughness class of the joint, EN 1992-1-1, 6.2.5 (2): its name, c and μ.
struct TJointRoughness {
  const char* Name;
  double c;
  double mu;
};
extern const std::array<TJointRoughness, 4> JointRoughness;

// The class 0 … 3 of an input value Hrap, clamped, and its roughness.
int JointRoughnessClass(int hrap);
const TJointRoughness& JointRoughnessOf(int hrap);

}  // namespace kambrel
