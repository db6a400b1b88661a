#pragma once
// What a calculation hands to the window, the figures and the Word export.
#include <string>
#include <vector>

#include "core/check.h"
#include "core/input.h"
#include "core/zone.h"
#include "design/design_records.h"
#include "section/section.h"

namespace kambrel {

struct TResults {
  bool Ok = false;
  std::string Msg;
  TInput Inp;
  int nSpans = 0;
  double Ltot = 0;  // [m]
  double g0 = 0;    // self-weight [kN/m]
  double gk = 0;    // g + g0 [kN/m]
  TSec Sec;         // sagging section of span 1
  double beff = 0;  // [mm]
  int nStations = 0;
  TDoubleArr X;  // [m]
  TIntArr SpanIdx;
  TDoubleArr MEdMax, MEdMin;                       // [kNm]
  TDoubleArr VEdMax, VEdMin;                       // [kN]
  TDoubleArr wInst, wFin;                          // [mm], downwards positive
  TDoubleArr w1;  // [mm] the bare beam's deflection in the construction stage; empty when propped
  double g1 = 0, q1 = 0;  // [kN/m] construction stage, 0 when propped
  TDoubleArr Rgk, RqkMax, RqkMin, REdMax, REdMin;  // [kN] per support
  std::vector<TZone> Zones;
  std::string ConnText;
  TDesignRecords Design;
  // Every check in the report's order (the rows of "Pregled dokaza"); like
  // the report lines, those written so far when a calculation stops.
  std::vector<TCheck> Checks;
  double EtaMax = 0;  // the largest η of Checks
};

}  // namespace kambrel
