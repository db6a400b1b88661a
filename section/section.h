#pragma once
// The layered cross-section: rectangular layers, bar rows and their materials.
// Inside a section: lengths in mm, stresses in MPa, forces in N, moments in N·mm;
// levels measured upwards from the bottom edge.
#include <vector>

namespace kambrel {

enum MatKind : int { kConcrete = 0, kStructuralSteel = 1, kReinforcement = 2, kTimber = 3 };
enum LayerTag : int { kTagFlange = 0, kTagWeb = 1, kTagSlab = 2, kTagBeamBody = 3 };

struct TMat {
  int Kind = 0;
  double fk = 0;  // characteristic strength
  double fd = 0;  // design strength
  double E = 0;   // modulus in use (concrete: E0 / creep factor)
  double E0 = 0;  // short-term modulus
  double fctm = 0;
  double epsC2 = 0;
  double epsCu2 = 0;
  double nPar = 0;
};

struct TLayer {
  double y0 = 0;
  double y1 = 0;
  double b = 0;
  int Mat = 0;
  double Fac = 1.0;  // strength factor of a steel layer in the plastic analysis
  int Tag = 0;
};

struct TBar {
  double y = 0;
  double As = 0;
  double d = 0;
  int Mat = 0;
};

struct TSec {
  std::vector<TLayer> Layers;
  std::vector<TBar> Bars;
  std::vector<TMat> Mats;
  double H = 0;
};

// Material laws, EN 1992-1-1 Table 3.1 [MPa].
double ConcreteEcm(double fck);
double ConcreteFctm(double fck);
double ConcreteFctk05(double fck);

void MakeConcrete(TMat& m, double fck, double gammaC, double alphaCC);
void MakeSteel(int kind, TMat& m, double fk, double gamma, double E);

void SecClear(TSec& s);
int SecAddMat(TSec& s, const TMat& m);
void SecAddLayer(TSec& s, int mat, int tag, double y0, double y1, double b);
void SecAddBar(TSec& s, int mat, double y, double As, double d);
void SecCopy(const TSec& src, TSec& dst);
// Whether two numbers are the same to the bit (a signed zero or a NaN
// payload included), so that any calculation gives them the same digits.
bool SameBits(double a, double b);
// Whether two sections hold the same layers, bars and materials, every number
// to the bit.
bool SecIdentical(const TSec& a, const TSec& b);
void SecFlip(const TSec& src, TSec& dst);
void SecSetCreep(TSec& s, double f);
void SecSetWebFactor(TSec& s, double f);
double AreaOfKind(const TSec& s, int kind);

}  // namespace kambrel
