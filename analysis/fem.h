#pragma once
// Finite-element solver of a continuous beam on rigid supports: 40 beam
// elements per span, two stations per element.
#include <array>
#include <vector>

#include "core/types.h"

namespace kambrel {

inline constexpr int kElemsPerSpan = 40;
inline constexpr int kStationsPerSpan = 2 * kElemsPerSpan;

struct TBeamResult {
  int n = 0;          // stations, 80 per span
  TDoubleArr x;       // [m]
  TIntArr span;       // span index of each station
  TDoubleArr M;       // [kNm], sagging positive
  TDoubleArr V;       // [kN], V = dM/dx
  TDoubleArr w;       // [m], downwards positive
  TDoubleArr R;       // [kN] per support, upwards positive
  TDoubleArr Mend;    // [kNm] end moments of clamped ends, nodal sign convention
};

// The stiffness of one beam, factored once: every load case of an analysis
// shares it, and solving a case reuses the elimination multipliers, so each
// case gives exactly the digits of a full elimination.
struct TBeamSystem {
  int nSpans = 0;
  int N = 0;                       // degrees of freedom, 80·nSpans + 2
  bool clampL = false, clampR = false;
  TDoubleArr spans;                // [m]
  std::vector<std::array<double, 16>> elemK;  // element stiffness of each span, row-major
  std::vector<double> K;           // band after elimination: N rows × 4
  std::vector<double> mult;        // elimination multipliers: N rows × 3
  std::vector<double> F, d;        // work vectors of one solve
  std::vector<std::array<double, 4>> spanLoad;  // equivalent nodal loads of one element per span
};

// spans [m], EI [kNm²]. Raises CalcError when the system is singular (a zero
// or non-finite pivot).
void FactorBeam(const TDoubleArr& spans, const TDoubleArr& EI, bool clampL, bool clampR,
                TBeamSystem& sys);
// One load case on a factored beam: loads [kN/m] per span, downwards.
void SolveFactored(TBeamSystem& sys, const TDoubleArr& loads, TBeamResult& result);

// Only the deflection line of one load case: w [m] at the stations, as in TBeamResult.
void SolveDeflection(TBeamSystem& sys, const TDoubleArr& loads, TDoubleArr& w);

// Factor and solve one load case.
void SolveBeam(const TDoubleArr& spans, const TDoubleArr& EI, const TDoubleArr& loads,
               bool clampL, bool clampR, TBeamResult& result);

double SumArr(const TDoubleArr& a);

}  // namespace kambrel
