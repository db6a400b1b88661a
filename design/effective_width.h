#pragma once
// Effective width of a slab on a beam web.

namespace kambrel {

// EN 1992-1-1, 5.3.2.1 (T-beam): beff [mm] of a slab on a web of width b [mm]
// with beams at spacing B [mm] and an effective length LeMm [mm].
double TBeamEffectiveWidth(double B, double b, double LeMm);

}  // namespace kambrel
