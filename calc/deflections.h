#pragma once
#include "calc/results.h"

namespace kambrel {

void CalcDeflStiffness();
void CheckDeflections(TResults& results);

}  // namespace kambrel
