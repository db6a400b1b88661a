#pragma once
// Random sections for the tests that compare a fast path with the plain method.
#include <random>

#include "section/section.h"

namespace kambrel::testing_support {

// A precast beam (material 0) under a cast slab (material 1) with a bottom and
// a slab bar row (material 2); the strengths up to fckBeamMax and fckSlabMax.
inline TSec RandomPrecastSection(std::mt19937& rng, double fckBeamMax, double fckSlabMax) {
  std::uniform_real_distribution<double> u(0, 1);
  TSec s;
  TMat beam, slab, rebar;
  MakeConcrete(beam, 20 + (fckBeamMax - 20) * u(rng), 1.5, 1.0);
  MakeConcrete(slab, 20 + (fckSlabMax - 20) * u(rng), 1.5, 1.0);
  MakeSteel(kReinforcement, rebar, 500, 1.15, 200000);
  SecAddMat(s, beam);
  SecAddMat(s, slab);
  SecAddMat(s, rebar);
  const double hp = 200 + 500 * u(rng), hc = 60 + 200 * u(rng);
  SecAddLayer(s, 0, kTagBeamBody, 0, hp, 150 + 300 * u(rng));
  SecAddLayer(s, 1, kTagSlab, hp, hp + hc, 500 + 2000 * u(rng));
  SecAddBar(s, 2, 30 + 30 * u(rng), 300 + 3000 * u(rng), 20);
  SecAddBar(s, 2, hp + hc - 40, 200 + 1000 * u(rng), 12);
  return s;
}

}  // namespace kambrel::testing_support
