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

}  // namespace kambrel
