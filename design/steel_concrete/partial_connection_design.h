#pragma once
// Partial shear connection of a steel-concrete beam's spans (EN 1994-1-1, 6.2.1.3 and
// 6.6.1.2): what each sagging region needs before the studs are laid out, and the degree
// and resistance the adopted studs give.
#include <vector>

#include "design/steel_concrete/steel_design.h"

namespace kambrel {

struct TCalcContext;

struct TSagging {
  TPartialConnection Rec;  // Le, ηmin and the moments filled; Nc, η, MRd not yet
  double NcRequired = 0;   // the compression to provide at the largest moment [N]
};

// One per span, for a beam whose connection is not full (TInput::Spoj).
std::vector<TSagging> SaggingRegions(const TCalcContext& c, const TSteelDesign& d,
                                     const TSteelConcreteDesign& design);

// The degree each span's adopted studs provide, PRd [N] per stud: the smaller of the two
// parts' forces less the hogging reinforcement's at their supports; the spans' MRd and
// utilisation follow, and the records go to design.Connection.Partial.
void ProvidedDegrees(const TCalcContext& c, const TSteelDesign& d, double PRd,
                     const std::vector<TSagging>& sagging, TSteelConcreteDesign& design);

}  // namespace kambrel

namespace kambrel {

// The report's lines of the deck's reduction of the stud resistance (after the solid
// slab's PRd,1 and PRd,2).
void WriteDeckStudReduction(const TInput& in, const TStudConnection& rec);

// The report's subsection of the degree of shear connection of each span, with its checks.
void WritePartialConnection(const TInput& in, const TStudConnection& rec);

// The line under a span's sagging bending that tells how partial connection reduced MRd.
void WritePartialBending(const TPartialConnection& p);

}  // namespace kambrel
