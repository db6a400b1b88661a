#pragma once
// Elastic critical moment of lateral-torsional buckling of a steel I-beam
// segment, by finite elements: lateral deflection u and twist φ of the shear
// centre, Hermite cubics, fork supports at both ends (u = φ = 0, warping free).
// Lengths in mm, forces in N, moments in N·mm.
#include <span>

#include "design/steel_concrete/steel_i_section.h"

namespace kambrel {

struct TCriticalMomentInput {
  TSteelIProps Sec;
  double E = 210000;  // [MPa], EN 1993-1-1, 3.2.6
  double G = 81000;   // [MPa]
  double L = 0;       // segment length between the forks [mm]
  // Design moments at equally spaced points from one fork to the other,
  // sagging positive (top flange compressed) [N·mm]; at least two. Between
  // them M(x) is the parabola through the three nearest points (with two, the
  // straight line), so end moments and a uniform load need only three.
  std::span<const double> M;
  double q = 0;   // uniform transverse load producing M, downwards [N/mm]
  double zg = 0;  // height of the point of application of q above the shear centre [mm]
  // Lateral restraints of the top flange (at its mid-plane) between the forks:
  // positions from the first fork [mm], or the whole length when continuous.
  std::span<const double> TopRestraints;
  bool TopContinuous = false;
};

// The factor αcr by which the moments and the load can grow before the segment
// buckles; +∞ when it cannot buckle (moments nil, or only the tension flange
// free). Mcr = αcr·max|M|.
//
// Energy of the buckled state (Trahair, Flexural-Torsional Buckling of
// Structures, ch. 6; y lateral, z up, φ about x, the top flange moving by
// u − e·φ for a point e above the shear centre):
//   ½∫[EIz·u″² + EIw·φ″² + GIt·φ′²]dx + α·∫[−M·u″·φ + M·zj·φ′² − ½·q·zg·φ²]dx
// the Wagner term written with zj (= −βy/2) of SteelIProps, the last term the
// work of a load above the shear centre (it sinks by zg·φ²/2 as the section
// twists). The smallest α > 0 at which the
// stiffness stops being positive definite is found by inverse iteration from
// a closed-form guess, the count of negative pivots of the LDLᵀ factorisation
// (Sylvester's law of inertia) making sure that it is the first one.
double CriticalMomentFactor(const TCriticalMomentInput& in);

// Closed form for a fork-supported length L under uniform moment, load at the
// shear centre (C1 = 1): π²EIz/L²·(zj + √(zj² + Iw/Iz + L²·GIt/(π²EIz))) for
// sagging [N·mm]: the reference moment.
double UniformMomentMcr(const TSteelIProps& s, double E, double G, double L);

}  // namespace kambrel
