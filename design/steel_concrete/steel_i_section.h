#pragma once
// The bare steel I-section (rolled profile or welded plates, flanges possibly
// unequal) with the properties that its lateral-torsional buckling needs.
// Lengths in mm, levels measured upwards from the bottom face.

namespace kambrel {

struct TSteelIPlates {
  double h = 0;         // overall depth [mm]
  double bft = 0;       // top flange width [mm]
  double tft = 0;       // top flange thickness [mm]
  double bfb = 0;       // bottom flange width [mm]
  double tfb = 0;       // bottom flange thickness [mm]
  double tw = 0;        // web thickness [mm]
  double r = 0;         // root radius of a rolled profile [mm]; 0 for welded plates
  bool Rolled = false;  // hot-rolled profile (buckling curves of Tables 6.4, 6.5)
};

struct TSteelIProps {
  double h = 0;     // overall depth [mm]
  double zTop = 0;  // mid-plane of the top flange [mm from the bottom]
  double A = 0;     // area [mm²]
  double zc = 0;    // centroid [mm from the bottom]
  double Iy = 0;    // second moment about the major axis [mm⁴]
  double Iz = 0;    // second moment about the minor (web) axis [mm⁴]
  double It = 0;    // St Venant torsion constant [mm⁴]
  double Iw = 0;    // warping constant [mm⁶]
  double zs = 0;    // shear centre [mm from the bottom]
  // Mono-symmetry: zj = zs − (1/2Iy)·∫z(y² + z²)dA with z measured upwards
  // from the centroid and zs taken from the centroid, i.e. −βy/2 in Trahair's
  // notation [mm]. Positive when the top flange is the stiffer one, 0 for equal
  // flanges; under a sagging moment a positive zj raises Mcr.
  double zj = 0;
  double WelY = 0;  // smaller elastic modulus Iy/max(zc, h − zc) [mm³]
  double WplY = 0;  // plastic modulus [mm³]
  double zpl = 0;   // plastic neutral axis, halving the area [mm from the bottom]
};

// Properties of the plates, and of the four root fillets where r > 0.
// The fillets of a rolled profile enter the area, the second moments and Wpl
// exactly (as parts whose plastic axis lies outside them); It then follows El
// Darwish and Johnston's expression for the flange-web junction used by the
// profile tables (IPE 300: 20,12 cm⁴). Welded plates: It = Σ b·t³/3. Iw of the
// flanges alone, Ifb·Ift/(Ifb + Ift)·hs², hs between the flange mid-planes, as
// the profile tables give it.
TSteelIProps SteelIProps(const TSteelIPlates& p);

}  // namespace kambrel
