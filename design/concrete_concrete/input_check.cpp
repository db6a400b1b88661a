#include "design/concrete_concrete/concrete_concrete.h"

namespace kambrel {

// Only what makes the design meaningless or divides by zero; the design
// itself judges everything else. Written as !(x > 0) so that NaN is refused too.
std::string CheckConcreteConcreteInput(const TInput& in) {
  if (!(in.bw > 0) || !(in.hp > 0)) return "Provjerite dimenzije predgotovljene grede (bw, hp).";
  // Zero strengths divide by zero (As,min, stirrups) or give no concrete law.
  if (!(in.fckG > 0) || !(in.fckP > 0) || !(in.fyk > 0))
    return "Provjerite čvrstoće betona i armature (fck grede, fck ploče, fyk).";
  // Negative counts, diameters or covers describe no reinforcement; the bars must
  // lie below the top of the section (d > 0).
  const bool nonNegative = in.nBar >= 0 && in.dBar >= 0 && in.cBot >= 0 && in.dSw >= 0 &&
                           in.nLeg >= 0 && in.dSpoj >= 0 && in.nSpojLeg >= 0;
  if (!nonNegative || !(in.cBot + in.dSw + in.dBar / 2 < in.hp + in.hc))
    return "Provjerite armaturu predgotovljene grede i spojnu armaturu "
           "(broj i promjer šipki, zaštitni sloj, spone, spojna armatura).";
  // The long-term modulus is Ecm / (1 + φ).
  if (!(in.phi >= 0)) return "Koeficijent puzanja betona ne smije biti negativan.";
  return {};
}

}  // namespace kambrel
