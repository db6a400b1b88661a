#pragma once
// Values shared by every step of the concrete-concrete design (N, mm, MPa),
// and the steps themselves in the order the report takes them: each computes
// its part of the record, then writes its report section from it.
#include <vector>

#include "core/input.h"
#include "design/concrete_concrete_record.h"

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

void ComputeCcSectionProperties(const TCalcContext& c, std::vector<TCcSectionProperties>& rec);
void WriteCcSectionProperties(const TInput& in, const TCcValues& v,
                              const std::vector<TCcSectionProperties>& rec);
void ComputeCcBending(const TCalcContext& c, const TCcValues& v, TCcBending& rec);
void WriteCcBending(const TCcBending& rec);
void ComputeCcShear(const TCalcContext& c, const TCcValues& v, TCcShear& rec);
void WriteCcShear(const TInput& in, const TCcShear& rec);
// Fills the zones of the state too.
void ComputeCcInterfaceShear(TCalcContext& c, const TCcValues& v, TCcInterfaceShear& rec);
void WriteCcInterfaceShear(const TInput& in, const TCcInterfaceShear& rec);
void ComputeCcServiceability(const TCalcContext& c, const TCcValues& v, TCcServiceability& rec);
void WriteCcServiceability(const TInput& in, const TCcServiceability& rec);

}  // namespace kambrel
