#include "core/deck_input_check.h"

#include <cmath>

#include "core/report.h"

namespace kambrel {

namespace {

std::string Mm(double v) { return FmtNum(v, 0) + " mm"; }

TInputFault Fault(const char* key, const char* label, const std::string& rule) {
  return {key, std::string(label) + ": " + rule + "."};
}

// Written so that a NaN fails as well.
TInputFault RibFault(const TInput& in) {
  if (!(in.hpLim > 0 && in.hpLim < in.hc))
    return Fault("hpLim", "Visina rebra hp [mm]",
                 "rebro (" + Mm(in.hpLim) + ") mora biti niže od debljine ploče hc = " +
                     Mm(in.hc));
  if (!(in.b0Lim > 0)) return Fault("b0Lim", "Širina rebra b0 [mm]", "mora biti veća od 0");
  if (!(in.bDnoLim > 0))
    return Fault("bDnoLim", "Širina rebra pri dnu [mm]", "mora biti veća od 0");
  const bool trapezoidal = in.Lim == kLimTrapezoidal;
  if (trapezoidal && !(in.bDnoLim <= in.b0Lim))
    return Fault("bDnoLim", "Širina rebra pri dnu [mm]",
                 "trapezno rebro je pri dnu uže od srednje širine b0 = " + Mm(in.b0Lim));
  if (!trapezoidal && !(in.bDnoLim >= in.b0Lim))
    return Fault("bDnoLim", "Širina rebra pri dnu [mm]",
                 "rebro lastinog repa je pri dnu šire od najmanje širine b0 = " + Mm(in.b0Lim));
  // The widest level of the concrete rib: the top of a trapezoidal rib, the bottom of a
  // re-entrant one.
  const double widest = trapezoidal ? 2 * in.b0Lim - in.bDnoLim : in.bDnoLim;
  if (!(widest < in.sLim))
    return Fault("sLim", "Razmak rebara [mm]",
                 "rebro široko " + Mm(widest) + " ne stane u razmak rebara " + Mm(in.sLim));
  if (!(in.tLim > 0)) return Fault("tLim", "Debljina lima t [mm]", "mora biti veća od 0");
  if (!(in.fypLim > 0))
    return Fault("fypLim", "Granica popuštanja lima fyp [MPa]", "mora biti veća od 0");
  return {};
}

// EN 1994-1-1, 6.6.4.2(3) and Table 6.2: where the reduction factor kt is defined.
TInputFault PerpendicularRibFault(const TInput& in) {
  if (in.nStud > 2)
    return Fault("nStud", "Broj moždanika u poprečnom redu",
                 "u jednom rebru najviše 2 moždanika (EN 1994-1-1, 6.6.4.2), upisano " +
                     std::to_string(in.nStud));
  if (!(in.hpLim <= 85))
    return Fault("hpLim", "Visina rebra hp [mm]",
                 "za rebra okomita na gredu hp najviše 85 mm (EN 1994-1-1, 6.6.4.2(3))");
  if (!(in.b0Lim >= in.hpLim))
    return Fault("b0Lim", "Širina rebra b0 [mm]",
                 "za rebra okomita na gredu b0 najmanje hp = " + Mm(in.hpLim) +
                     " (EN 1994-1-1, 6.6.4.2(3))");
  const bool welded = in.LimZav == kLimWeldedThrough;
  if (welded && !(in.dStud <= 20))
    return Fault("dStud", "Promjer moždanika d [mm]",
                 "moždanik zavaren kroz lim najviše 20 mm (EN 1994-1-1, Tablica 6.2)");
  if (!welded && !(in.dStud <= 22))
    return Fault("dStud", "Promjer moždanika d [mm]",
                 "moždanik u predbušenoj rupi najviše 22 mm (EN 1994-1-1, Tablica 6.2)");
  return {};
}

TInputFault ConnectionFault(const TInput& in) {
  if (in.Spoj == kSpojGivenStuds && !(in.sSpoj > 0))
    return Fault("sSpoj", "Razmak redova moždanika s [mm]", "mora biti veći od 0");
  // Across the beam the ribs hold the rows: one row per rib at most.
  if (in.Spoj == kSpojGivenStuds && HasDeck(in) && in.LimSmjer == kLimPerpendicular) {
    const double ribs = in.sSpoj / in.sLim;
    if (!(ribs >= 1 - 1e-9 && std::fabs(ribs - std::round(ribs)) <= 1e-6))
      return Fault("sSpoj", "Razmak redova moždanika s [mm]",
                   "s rebrima okomitim na gredu razmak je višekratnik razmaka rebara " +
                       Mm(in.sLim));
  }
  if (in.Spoj == kSpojDegree && !(in.etaSpoj >= 0 && in.etaSpoj <= 1))
    return Fault("etaSpoj", "Stupanj sprezanja η (0 = prema MEd)",
                 "upisano " + FmtNum(in.etaSpoj, 2) + ", dopušteno od 0 do 1");
  return {};
}

}  // namespace

TInputFault FirstDeckFault(const TInput& in) {
  if (in.Kind != BeamKind::SteelConcrete) return {};
  if (HasDeck(in)) {
    if (TInputFault f = RibFault(in)) return f;
    if (in.LimSmjer == kLimPerpendicular)
      if (TInputFault f = PerpendicularRibFault(in)) return f;
    // EN 1994-1-1, 6.6.5.8(1): the stud reaches 2d above the top of the sheet.
    if (!(in.hStud >= in.hpLim + 2 * in.dStud))
      return Fault("hStud", "Visina moždanika hsc [mm]",
                   "moždanik je kraći od hp + 2d = " + Mm(in.hpLim + 2 * in.dStud) +
                       " (EN 1994-1-1, 6.6.5.8(1))");
  }
  return ConnectionFault(in);
}

}  // namespace kambrel
