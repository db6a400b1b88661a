#pragma once
// The load line of the construction stage of an unpropped beam, the same for
// every kind but for the beam's name: g1 = beam + wet slab, q1 = qMont·B.
#include <string_view>

namespace kambrel {

struct TCalcContext;

struct TStageLoadLine {
  std::string_view Carrier;  // who carries the stage, e.g. "Čelični nosač bez spregnute ploče"
  std::string_view Symbol;   // the beam's weight in g1, e.g. "ga"
  std::string_view Beam;     // the beam in the genitive, e.g. "čeličnog nosača"
  double gBeam = 0, gSlab = 0, g1 = 0;  // [kN/m]
  double qMont = 0;                     // [kN/m²]
  double q1 = 0;                        // [kN/m]
  double gG = 0, gQ = 0;
};

// The load line, and the note that the weights count in the stage whatever
// VlTezina says.
void WriteStageLoads(const TCalcContext& c, const TStageLoadLine& l);

}  // namespace kambrel
