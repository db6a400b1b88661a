#include "design/slab_section.h"

namespace kambrel {

void AddSlabMaterials(TSec& s, const TInput& in, double Es) {
  TMat slab, rebar;
  MakeConcrete(slab, in.fckP, 1.5, 1.0);
  MakeSteel(kReinforcement, rebar, in.fyk, 1.15, Es);
  SecAddMat(s, slab);
  SecAddMat(s, rebar);
}

void AddSlabBars(TSec& s, const TInput& in, double beff, double ySlabBottom) {
  SecAddBar(s, 2, s.H - in.cTop - in.dsTop / 2, in.AsTop * beff / 1000, in.dsTop);
  SecAddBar(s, 2, ySlabBottom + in.cTop + in.dsTop / 2, in.AsBot * beff / 1000, in.dsTop);
}

}  // namespace kambrel
