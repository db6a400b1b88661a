#pragma once
// What the floor-vibration check found (EN 1990, A1.4.4; EN 1995-1-1, 7.3.3 for
// timber-concrete floors).
#include <vector>

namespace kambrel {

struct TVibration {
  std::vector<double> Mass;  // vibrating mass per span [t/m]: permanent + ψ·variable
  std::vector<double> EI;    // short-term (dynamic) stiffness per span [kNm²]
  double f1 = 0;             // first natural frequency of the continuous beam [Hz]
  std::vector<double> Mode;  // its shape at the stations, largest |w| = 1
  double wUnit = 0;          // largest deflection under 1 kN [mm]
  double xUnit = 0;          // where the load stands for it [m]
  int SpanUnit = 0;          // its span, from 0
  double fMin = 0;           // steel-concrete and precast: the least frequency [Hz]
  // Timber-concrete, EN 1995-1-1, 7.3.3 (residential floors).
  bool Timber = false;
  double m = 0;      // mass of the floor per area [kg/m²]
  double L = 0;      // the span the floor's impulse response is taken over [m]
  double B = 0;      // the floor's width [m]
  double EIl = 0;    // (EI)l, the beams' stiffness per metre of floor [Nm²/m]
  double EIb = 0;    // (EI)B, the slab's stiffness across the beams [Nm²/m]
  double n40 = 0;    // first-order modes up to 40 Hz (Eq. 7.7)
  double v = 0;      // unit impulse velocity response [m/(N·s²)] (Eq. 7.6)
  double vLimit = 0; // b^(f1·ζ − 1)
};

}  // namespace kambrel
