#pragma once
// A concrete section cracked (state II) for its stresses, at a concrete
// modulus reduced by creep.
#include "section/elastic.h"
#include "section/section.h"

namespace kambrel {

struct TCalcContext;

// Stresses of the cracked section [MPa], compression positive.
struct TCrackedSection {
  TSec s;
  TSecProps p;
};

// The properties of cs.s cracked with the concrete moduli divided by
// creepFactor, referred to Es = 200 000 MPa.
void Crack(const TCalcContext& c, TCrackedSection& cs, double creepFactor);

}  // namespace kambrel
