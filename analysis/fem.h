#pragma once
// Finite-element solver of a continuous beam on rigid supports: 40 beam
// elements per span, two stations per element.
#include <array>
#include <vector>

#include "core/types.h"

namespace kambrel {

struct TBeamResult {
  int n = 0;        // stations, 80 per span
  TDoubleArr x;     // [m]
  TIntArr span;     // span index of each station
  TDoubleArr M;     // [kNm], sagging positive
  TDoubleArr V;     // [kN], V = dM/dx
  TDoubleArr w;     // [m], downwards positive
  TDoubleArr R;     // [kN] per support, upwards positive
  TDoubleArr Mend;  // [kNm] end moments of clamped ends, nodal sign convention
};

// The stiffness of one beam, factored once: every load case of an analysis
// shares it, and solving a case reuses the elimination multipliers, so each
// case gives exactly the digits of a full elimination.
struct TBeamSystem {
  static constexpr int kLanes = 4;  // load cases solved side by side
  int nSpans = 0;
  int N = 0;  // degrees of freedom, 80·nSpans + 2
  bool clampL = false, clampR = false;
  TDoubleArr spans;                           // [m]
  std::vector<std::array<double, 16>> elemK;  // element stiffness of each span, row-major
  std::vector<double> K;                      // band after elimination: N rows × 4
  std::vector<double> mult;                   // elimination multipliers: N rows × 3
  // The load cases of the last solve: equivalent nodal loads of one element
  // per case and span, the load vector of one group of cases, and the
  // displacements, group by group, row by row, one group's cases per row.
  int nCases = 0;
  int lanes = kLanes;  // cases side by side: kLanes, or 1 for a single case
  std::vector<std::array<double, 4>> caseLoad;
  std::vector<double> F, d;
};

// spans [m], EI [kNm²]. Raises CalcError when the system is singular (a zero
// or non-finite pivot).
void FactorBeam(const TDoubleArr& spans, const TDoubleArr& EI, bool clampL, bool clampR,
                TBeamSystem& sys);
// Load cases on a factored beam, loads[case][span] [kN/m] downwards. Each
// case gets exactly the digits of its own elimination; a non-finite
// displacement raises CalcError.
void SolveCases(TBeamSystem& sys, const std::vector<TDoubleArr>& loads);
// The stations of a beam of these spans [m], as every analysis gives them:
// their places x [m] and the span of each.
void StationPositions(const TDoubleArr& spans, TDoubleArr& x, TIntArr& span);
// Station results of case c of the last SolveCases.
void CaseResult(const TBeamSystem& sys, int c, TBeamResult& result);
// Only the deflection line of case c: w [m] at the stations, as in TBeamResult.
void CaseDeflection(const TBeamSystem& sys, int c, TDoubleArr& w);
// The load cases of every analysis: case 0 the permanent load g on every
// span, case 1 + i the variable load q on span i alone [kN/m].
const std::vector<TDoubleArr>& PermanentAndSpanCases(int nSpans, double g, double q);
// One load case on a factored beam.
void SolveFactored(TBeamSystem& sys, const TDoubleArr& loads, TBeamResult& result);

// Factor and solve one load case.
void SolveBeam(const TDoubleArr& spans, const TDoubleArr& EI, const TDoubleArr& loads, bool clampL,
               bool clampR, TBeamResult& result);

double SumArr(const TDoubleArr& a);

}  // namespace kambrel
