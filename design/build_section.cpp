#include <numbers>

#include "design/context.h"
#include "design/build_section.h"

namespace kambrel {

namespace {

// Slab concrete and reinforcement, material indices 1 and 2.
void AddSlabMaterials(TSec& s, const TInput& in, double Es) {
  TMat slab, rebar;
  MakeConcrete(slab, in.fckP, 1.5, 1.0);
  MakeSteel(kReinforcement, rebar, in.fyk, 1.15, Es);
  SecAddMat(s, slab);
  SecAddMat(s, rebar);
}

// Slab bar rows over the effective width: top row, then bottom row above ySlabBottom.
void AddSlabBars(TSec& s, const TInput& in, double beff, double ySlabBottom) {
  SecAddBar(s, 2, s.H - in.cTop - in.dsTop / 2, in.AsTop * beff / 1000, in.dsTop);
  SecAddBar(s, 2, ySlabBottom + in.cTop + in.dsTop / 2, in.AsBot * beff / 1000, in.dsTop);
}

}  // namespace

void BuildSection(TSec& s, double beff) {
  const TInput& in = Ctx().Inp;
  SecClear(s);
  if (in.Tip == 0) {
    TMat steel;
    MakeSteel(kStructuralSteel, steel, in.fy, 1.0, 210000);
    SecAddMat(s, steel);
    AddSlabMaterials(s, in, 210000);
    SecAddLayer(s, 0, kTagFlange, 0, in.tfb, in.bfb);
    SecAddLayer(s, 0, kTagWeb, in.tfb, in.ha - in.tft, in.tw);
    SecAddLayer(s, 0, kTagFlange, in.ha - in.tft, in.ha, in.bft);
    SecAddLayer(s, 1, kTagSlab, in.ha, in.ha + in.hc, beff);
    AddSlabBars(s, in, beff, in.ha);
  } else if (in.Tip == 1) {
    TMat beam;
    MakeConcrete(beam, in.fckG, 1.5, 1.0);
    SecAddMat(s, beam);
    AddSlabMaterials(s, in, 200000);
    SecAddLayer(s, 0, kTagBeamBody, 0, in.hp, in.bw);
    SecAddLayer(s, 1, kTagSlab, in.hp, in.hp + in.hc, beff);
    SecAddBar(s, 2, in.cBot + in.dSw + in.dBar / 2,
              in.nBar * std::numbers::pi * in.dBar * in.dBar / 4, in.dBar);
    AddSlabBars(s, in, beff, in.hp);
  } else {
    TMat timber;
    timber.Kind = kTimber;
    timber.fk = in.fmk;
    timber.fd = in.kmod * in.fmk / in.gMt;
    timber.E = timber.E0 = in.E0mean;
    SecAddMat(s, timber);
    AddSlabMaterials(s, in, 200000);
    SecAddLayer(s, 0, kTagBeamBody, 0, in.ht, in.bt);
    SecAddLayer(s, 1, kTagSlab, in.ht + in.tInter, in.ht + in.tInter + in.hc, beff);
    AddSlabBars(s, in, beff, in.ht + in.tInter);
  }
}

}  // namespace kambrel
