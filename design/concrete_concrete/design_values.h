#pragma once
// Values shared by every step of the concrete-concrete design (N, mm, MPa),
// and the steps themselves in the order the report takes them.
#include "core/input.h"

namespace kambrel {

struct TCalcContext;

struct TCcValues {
  double fcdG = 0;   // precast concrete, fckG / 1.5
  double fcdP = 0;   // slab concrete, fckP / 1.5
  double fyd = 0;    // fyk / 1.15
  double d = 0;      // effective depth of the precast bottom bars [mm]
  double z = 0;      // lever arm 0.9·d [mm]
  double As = 0;     // precast bottom reinforcement [mm²]
  double fctmG = 0;  // mean tensile strength of the precast concrete
};

TCcValues CcDesignValues(const TInput& in);

void WriteSectionProperties(const TCalcContext& c, const TCcValues& v);
void WriteBending(const TCalcContext& c, const TCcValues& v);
void WriteShear(const TCalcContext& c, const TCcValues& v);
// Fills the zones of the state.
void WriteInterfaceShear(TCalcContext& c, const TCcValues& v);
void WriteStressesAndCracks(const TCalcContext& c, const TCcValues& v);

}  // namespace kambrel
