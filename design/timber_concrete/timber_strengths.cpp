// Design strengths of the timber, the slab concrete and one fastener.
#include "design/context.h"
#include "design/timber_concrete/timber_design.h"
#include "section/section.h"

namespace kambrel {

double FastenerResistance() {
  // EN 1995-1-1, 2.4.3
  const TInput& in = Ctx().Inp;
  return in.kmod * in.FvRk / in.gMc;
}

TTimberStrengths TimberStrengths() {
  // EN 1995-1-1, 2.4.1 for the timber; EN 1992-1-1, 3.1.6 with γC = 1.5 for the slab.
  const TInput& in = Ctx().Inp;
  TTimberStrengths f;
  f.fmd = in.kmod * in.fmk / in.gMt;
  f.ft0d = in.kmod * in.ft0k / in.gMt;
  f.fc0d = in.kmod * in.fc0k / in.gMt;
  f.fvd = in.kmod * in.fvk / in.gMt;
  f.fcd = in.fckP / 1.5;
  f.fctd = ConcreteFctk05(in.fckP) / 1.5;
  f.FvRd = FastenerResistance();
  return f;
}

}  // namespace kambrel
