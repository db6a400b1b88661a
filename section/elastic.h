#pragma once
// Elastic (transformed) section analysis.
#include <vector>

#include "core/memo.h"
#include "section/section.h"

namespace kambrel {

struct TSecProps {
  double z = 0;     // neutral axis [mm from the bottom]
  double A = 0;     // transformed area [mm², reference material]
  double I = 0;     // transformed second moment about z [mm⁴]
  double Eref = 0;  // reference modulus [MPa]
};

struct TElasticSums {
  double A = 0;
  double Sy = 0;
  double I = 0;
};

// The cracked neutral axes [mm] one calculation has found, by section and
// reference modulus: the same section recurs (mirrored spans, the short-term
// deflection stiffness).
struct TCrackedAxisKey {
  TSec Sec;
  double Eref = 0;
};
using TCrackedAxes = TMemo<TCrackedAxisKey, double>;

TElasticSums ElasticSums(const TSec& s, bool cracked, double level, double Eref);
// `known`, where given, supplies and keeps the cracked axes.
void ElasticProps(const TSec& s, bool cracked, TSecProps& p, double Eref,
                  TCrackedAxes* known = nullptr);
double StressAt(const TSec& s, const TSecProps& p, int mat, double M, double y);
double FirstMomentAbove(const TSec& s, const TSecProps& p, bool cracked, double level);
double SlabCentroid(const TSec& s, double& Aslab);

}  // namespace kambrel
