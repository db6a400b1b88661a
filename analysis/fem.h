#pragma once
// Finite-element solver of a continuous beam on rigid supports: 40 beam
// elements per span, two stations per element.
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

// spans [m], EI [kNm²], loads [kN/m] downwards. Raises CalcError when the
// system is singular (a zero or non-finite pivot).
void SolveBeam(const TDoubleArr& spans, const TDoubleArr& EI, const TDoubleArr& loads,
               bool clampL, bool clampR, TBeamResult& result);

double SumArr(const TDoubleArr& a);

}  // namespace kambrel
