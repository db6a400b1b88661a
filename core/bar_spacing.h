#pragma once
// The clear distance between the bottom bars of one row across a precast web
// (EN 1992-1-1, 8.2(2)): the design checks it and the sizing counts bars with it.
#include "core/input.h"

namespace kambrel {

// max(k1·Ø; dg + k2; 20 mm) with the recommended k1 = 1 and k2 = 5 mm [mm].
double BarClearDistanceMin(double dBar, double dg);

// The width inside the stirrups that holds the row, bw − 2·(cBot + dSw) [mm].
double BarRowWidth(const TInput& in);

// The clear distance of the input's nBar bars spread evenly over that width,
// (bw − 2·(cBot + dSw) − nBar·Ø)/(nBar − 1) [mm]; nBar ≥ 2.
double BarClearDistance(const TInput& in);

// The most bars of the input's diameter whose row keeps the least clear distance;
// 0 when not even one bar fits inside the stirrups.
int BarsFittingOneRow(const TInput& in);

}  // namespace kambrel
