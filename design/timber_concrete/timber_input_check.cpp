// Input that leaves nothing to design for a timber-concrete beam. Each refusal stands
// for a value that would otherwise divide by zero or give a stiffness or strength
// with no physical meaning.
#include "design/timber_concrete/timber_concrete.h"

namespace kambrel {

std::string CheckTimberConcreteInput(const TInput& in) {
  // The timber part of the gamma method: without area or modulus there is no composite section.
  if (!(in.bt > 0 && in.ht > 0 && in.E0mean > 0))
    return "Provjerite dimenzije i modul elastičnosti drvene grede (bt, ht, E0mean).";
  // Ecm and fcd of the slab: fck ≤ −8 MPa gives no modulus at all.
  if (!(in.fckP > 0)) return "Čvrstoća betona ploče mora biti veća od nule (fckP).";
  // Design strengths are divided by the partial factors.
  if (!(in.gMt > 0 && in.gMc > 0))
    return "Parcijalni faktori drva i spoja moraju biti veći od nule (gMt, gMc).";
  // Long-term moduli are divided by 1 + φ, 1 + kdef, 1 + 2·ψ2·kdef, ...: negative creep
  // could make a divisor zero.
  if (!(in.phi >= 0 && in.kdef >= 0 && in.psi2 >= 0))
    return "Koeficijenti puzanja i faktor kombinacije ne smiju biti negativni (phi, kdef, psi2).";
  // The slab reinforcement over a restrained support is sized with fyk/1.15.
  const bool restrained = in.Rasponi.size() > 1 || in.ClampL || in.ClampR;
  if (restrained && !(in.fyk > 0))
    return "Granica popuštanja armature ploče mora biti veća od nule (fyk).";
  return {};
}

}  // namespace kambrel
