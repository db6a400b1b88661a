#pragma once
// Crack width of a reinforced concrete tension zone (EN 1992-1-1, 7.3.4).
namespace kambrel {

// The limit of the crack width [mm], EN 1992-1-1, Table 7.1N, XC2–XC4.
inline constexpr double kCrackWidthLimit = 0.3;

struct TCrackWidth {
  double wk = 0;     // [mm]
  double srMax = 0;  // maximum crack spacing [mm]
};

// Bonded high-bond bars in bending under long-term loading, Es = 200000 MPa.
// sigmaS: steel stress [MPa]; As: tension reinforcement [mm²], positive; phi: bar
// diameter; c: cover to the bars; b: width of the tension zone; h, d, x: section
// height, effective depth and depth of the cracked compression zone [mm];
// fctEff, Ecm: concrete tensile strength and modulus [MPa].
TCrackWidth CrackWidthCC(double sigmaS, double As, double phi, double c, double b, double h,
                         double d, double x, double fctEff, double Ecm);

}  // namespace kambrel
