#pragma once
// The complete input of one beam position.
#include <array>
#include <cstddef>
#include <string>

#include "core/types.h"

namespace kambrel {

// The three kinds of composite beam. The project file and the JSON keep
// their numbers 0, 1, 2 under the key Tip.
enum class BeamKind { SteelConcrete = 0, ConcreteConcrete = 1, TimberConcrete = 2 };

inline constexpr std::array<BeamKind, 3> kBeamKinds = {
    BeamKind::SteelConcrete, BeamKind::ConcreteConcrete, BeamKind::TimberConcrete};

// The kind's number under the key Tip.
int KindNumber(BeamKind kind);

// The kind numbered `number` (0, 1 or 2); false for any other number.
bool KindFromNumber(int number, BeamKind& kind);

// Units: spans in m, section dimensions in mm, strengths and moduli in MPa,
// line loads in kN/m (see the field comments where they differ).
struct TInput {
  BeamKind Kind = BeamKind::SteelConcrete;  // key Tip: 0, 1 or 2
  std::string Naziv;                        // title of the position (UTF-8)
  TDoubleArr Rasponi;                       // span lengths [m], left to right
  bool ClampL = false;
  bool ClampR = false;
  double g = 0;          // additional permanent line load [kN/m], without self-weight
  double q = 0;          // variable line load [kN/m]
  bool VlTezina = true;  // add the self-weight of beam and slab
  double gG = 0;
  double gQ = 0;
  double psi1 = 0;
  double psi2 = 0;
  double B = 0;      // beam spacing = slab width of one beam [mm]
  double hc = 0;     // slab depth [mm]
  double fckP = 0;   // slab concrete fck [MPa]
  double AsTop = 0;  // [mm²/m]
  double AsBot = 0;  // [mm²/m]
  double dsTop = 0;
  double cTop = 0;
  double phi = 0;     // creep coefficient φ(t,t0)
  double limTot = 0;  // final deflection limit L/limTot
  double limQ = 0;    // variable-load deflection limit L/limQ
  double fyk = 0;
  // steel-concrete
  double ha = 0, bft = 0, tft = 0, bfb = 0, tfb = 0, tw = 0, fy = 0;
  double dStud = 0, hStud = 0, fuStud = 0;
  int nStud = 0;
  // concrete-concrete
  double bw = 0, hp = 0, fckG = 0;
  int nBar = 0;
  double dBar = 0, cBot = 0, dSw = 0;
  int nLeg = 0;
  int Hrap = 0;  // joint roughness class 0..3
  double dSpoj = 0;
  int nSpojLeg = 0;
  // timber-concrete
  double bt = 0, ht = 0, fmk = 0, ft0k = 0, fc0k = 0, fvk = 0, E0mean = 0;
  double gamDrvo = 0;  // [kN/m³]
  double kmod = 0, gMt = 0, kdef = 0;
  double Kser = 0;  // [N/mm per fastener]
  double FvRk = 0;  // [N per fastener]
  double gMc = 0;
  int nConn = 0;
  double sRatio = 0;
  double tInter = 0;
  double sUser = 0;

  bool operator==(const TInput&) const = default;
};

// The most spans a beam may have: time and memory grow faster than the span count
// (1000 spans take tens of seconds and gigabytes), and no real floor beam comes near.
inline constexpr std::size_t kMaxSpans = 100;

// Overwrites every field with the defaults of the given kind and sets Kind to it.
void SetDefaults(TInput& input, BeamKind kind);

// Report names of the kinds, in the order of their numbers.
extern const std::array<const char*, 3> TypeNames;

// The report name of a kind.
const char* KindName(BeamKind kind);

}  // namespace kambrel
