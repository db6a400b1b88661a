#pragma once
// What a calculation hands to the window, the figures and the Word export.
#include <string>
#include <vector>

#include "core/input.h"
#include "section/section.h"

namespace kambrel {

// One zone of the connection plan.
struct TZone {
  int span = 0;
  double x0 = 0;   // [m] from the left end of the beam
  double x1 = 0;   // [m]
  double v = 0;    // governing shear: kN/m (steel), MPa (concrete), 0 (timber)
  double s = 0;    // spacing of the connector rows [mm]
  int n = 0;       // connectors (or rows of joint reinforcement) in the zone
};

struct TResults {
  bool Ok = false;
  std::string Msg;
  TInput Inp;
  int nSpans = 0;
  double Ltot = 0;      // [m]
  double g0 = 0;        // self-weight [kN/m]
  double gk = 0;        // g + g0 [kN/m]
  TSec Sec;             // sagging section of span 1
  double beff = 0;      // [mm]
  int nStations = 0;
  TDoubleArr X;         // [m]
  TIntArr SpanIdx;
  TDoubleArr MEdMax, MEdMin;  // [kNm]
  TDoubleArr VEdMax, VEdMin;  // [kN]
  TDoubleArr wInst, wFin;     // [mm], downwards positive
  TDoubleArr Rgk, RqkMax, RqkMin, REdMax, REdMin;  // [kN] per support
  std::vector<TZone> Zones;
  std::string ConnText;
  double EtaMax = 0;
};

}  // namespace kambrel
