#pragma once
// One zone of the connection plan.

namespace kambrel {

struct TZone {
  int span = 0;
  double x0 = 0;  // [m] from the left end of the beam
  double x1 = 0;  // [m]
  double v = 0;   // governing shear: kN/m (steel), MPa (concrete), 0 (timber)
  double s = 0;   // spacing of the connector rows [mm]
  int n = 0;      // connectors (or rows of joint reinforcement) in the zone
};

// Whole rows over a length [mm] at spacing s [mm]: the 10⁻⁶ keeps a length that
// is an exact multiple of the spacing from gaining a row by rounding noise of
// the abscissae. A double, so that the caller can refuse a count beyond int.
double RowsOver(double lengthMm, double s);

// Whole rows over the zone at its spacing.
double ZoneRows(const TZone& zone);

}  // namespace kambrel
