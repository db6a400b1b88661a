#include "catalog/steel_profiles.h"

#include <array>

namespace kambrel {

namespace {

// EN 10365:2017, Tables of IPE, HEA, HEB and HEM: h, b, tw, tf, r [mm], mass [kg/m].
constexpr std::array kProfiles = {
    TSteelProfile{"IPE 400", "IPE", 400, 180, 8.6, 13.5, 21, 66.3},
};

}  // namespace

std::span<const TSteelProfile> SteelProfiles() { return kProfiles; }

const TSteelProfile* FindSteelProfile(std::string_view name) {
  for (const TSteelProfile& p : kProfiles)
    if (p.Name == name) return &p;
  return nullptr;
}

void ApplySteelProfile(const TSteelProfile& profile, TInput& input) {
  input.ha = profile.h;
  input.bft = input.bfb = profile.b;
  input.tft = input.tfb = profile.tf;
  input.tw = profile.tw;
}

bool MatchesSteelProfile(const TSteelProfile& profile, const TInput& input) {
  return input.ha == profile.h && input.bft == profile.b && input.bfb == profile.b &&
         input.tft == profile.tf && input.tfb == profile.tf && input.tw == profile.tw;
}

}  // namespace kambrel
