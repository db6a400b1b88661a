#pragma once
#include "core/results.h"

namespace kambrel {

void CalcDeflStiffness();
void CheckDeflections(TResults& results);

}  // namespace kambrel
