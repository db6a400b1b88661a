#pragma once
// Hot-rolled I- and H-profiles of EN 10365:2017 (IPE, HEA, HEB, HEM).
#include <span>
#include <string_view>

#include "core/input.h"

namespace kambrel {

struct TSteelProfile {
  std::string_view Name;    // "IPE 400", "HEA 300"
  std::string_view Series;  // "IPE", "HEA", "HEB" or "HEM"
  double h = 0;             // depth [mm]
  double b = 0;             // flange width [mm]
  double tw = 0;            // web thickness [mm]
  double tf = 0;            // flange thickness [mm]
  double r = 0;             // root radius [mm]
  double Mass = 0;          // mass per metre [kg/m]
};

// The series in the order IPE, HEA, HEB, HEM, each from its smallest profile up.
std::span<const TSteelProfile> SteelProfiles();

// The profile of that name (exact), or nullptr.
const TSteelProfile* FindSteelProfile(std::string_view name);

// Writes the profile into the beam's plates: ha, bft = bfb, tft = tfb, tw.
void ApplySteelProfile(const TSteelProfile& profile, TInput& input);

// True when the beam's plates are those of the profile.
bool MatchesSteelProfile(const TSteelProfile& profile, const TInput& input);

}  // namespace kambrel
