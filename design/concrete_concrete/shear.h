#pragma once
// Shear of the precast beam with vertical stirrups (EN 1992-1-1, 6.2.3).
namespace kambrel {

// cot θ of the compression strut for a = bw·z·ν·fcd / VEd: 2.5 when the strut is
// far from its limit (a ≥ 2.9 = 2.5 + 1/2.5), the root of cot θ + 1/cot θ = a
// for 2 ≤ a < 2.9, and 1.0 below (the strut is overloaded whatever θ).
double StrutCotTheta(double a);

}  // namespace kambrel
