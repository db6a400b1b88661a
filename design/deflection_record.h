#pragma once
// The deflections of a beam as numbers, one record per span: the report's
// table and checks of the deflections are written from them.

namespace kambrel {

// The largest deflections of one span and their limits L/n (EN 1990, A1.4;
// the n of the input). Deflections downwards positive [mm].
struct TSpanDeflection {
  double EIInst = 0;     // short-term stiffness [kNm²]
  double EIFin = 0;      // long-term stiffness [kNm²]
  double wqInst = 0;     // variable load, short-term
  double wInst = 0;      // total, short-term
  double wFin = 0;       // total, final
  double wqLimit = 0;    // L/n of the variable load's deflection
  double wFinLimit = 0;  // L/n of the final deflection
};

}  // namespace kambrel
