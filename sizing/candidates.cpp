#include "sizing/candidates.h"

#include <algorithm>
#include <cmath>

#include "catalog/steel_profiles.h"
#include "core/report.h"

namespace kambrel {

namespace {

// Precast depths: below 200 mm a precast beam carries no slab worth the
// name, beyond 1500 mm it is no longer a floor beam.
constexpr int kMinHp = 200, kMaxHp = 1500, kHpStep = 50;

// Glulam (EN 14080): the usual widths, and depths in whole lamellae of 40 mm.
constexpr int kTimberWidths[] = {100, 120, 140, 160, 180, 200, 220, 240};
constexpr int kMinHt = 160, kMaxHt = 1200, kLamella = 40;

// A bound on a web so wide that the row formula gives dozens of bars; the
// search would only repeat the same failing depth.
constexpr int kMostBars = 40;

// A diameter as the engineer typed it: whole millimetres, or one decimal.
std::string Diameter(double d) {
  if (!std::isfinite(d)) return "?";
  return FmtNum(d, d == std::round(d) ? 0 : 1);
}

}  // namespace

std::string BarCountText(int n) {
  const int last = n % 10, lastTwo = n % 100;
  const char* noun = "šipki";
  if (last == 1 && lastTwo != 11)
    noun = "šipka";
  else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
    noun = "šipke";
  return std::to_string(n) + " " + noun;
}

std::vector<TCandidateSize> SteelCandidates(const TInput& input,
                                            const std::vector<std::string>& series) {
  std::vector<TCandidateSize> found;
  for (const TSteelProfile& p : SteelProfiles()) {
    if (std::find(series.begin(), series.end(), p.Series) == series.end()) continue;
    TCandidateSize& c = found.emplace_back();
    c.Name = std::string(p.Name);
    c.Measure = p.Mass;
    c.Input = input;
    ApplySteelProfile(p, c.Input);
  }
  std::stable_sort(
      found.begin(), found.end(),
      [](const TCandidateSize& a, const TCandidateSize& b) { return a.Measure < b.Measure; });
  return found;
}

int MaxBarsInOneRow(const TInput& in) {
  // EN 1992-1-1, 8.2(2): clear distance between bars at least max(k1·Ø; 20 mm)
  // with k1 = 1; the aggregate size is no input, so dg + k2 is taken as covered by 20 mm.
  const double clear = std::max(in.dBar, 20.0);
  const double free = in.bw - 2 * (in.cBot + in.dSw);
  const double n = std::floor((free + clear) / (in.dBar + clear));
  if (!std::isfinite(n) || n < 2) return 2;
  return n > kMostBars ? kMostBars : static_cast<int>(n);
}

std::vector<TCandidateSize> PrecastCandidates(const TInput& input) {
  std::vector<TCandidateSize> found;
  const int most = MaxBarsInOneRow(input);
  for (int hp = kMinHp; hp <= kMaxHp; hp += kHpStep)
    for (int n = 2; n <= most; ++n) {
      TCandidateSize& c = found.emplace_back();
      c.Name =
          "hp = " + std::to_string(hp) + " mm, " + BarCountText(n) + " Ø" + Diameter(input.dBar);
      c.Input = input;
      c.Input.hp = hp;
      c.Input.nBar = n;
      c.Measure = input.bw * hp / 100;
    }
  return found;
}

std::vector<TCandidateSize> TimberCandidates(const TInput& input) {
  std::vector<TCandidateSize> found;
  for (const int b : kTimberWidths)
    for (int h = kMinHt; h <= kMaxHt; h += kLamella) {
      TCandidateSize& c = found.emplace_back();
      c.Name = "b × h = " + std::to_string(b) + " × " + std::to_string(h) + " mm";
      c.Input = input;
      c.Input.bt = b;
      c.Input.ht = h;
      c.Measure = b * h / 100.0;
    }
  // On equal area (equal timber and self-weight) the deeper section first:
  // its stiffness grows with h³ and its section modulus with h², so it is the
  // one that carries and deflects better for the same timber.
  std::stable_sort(found.begin(), found.end(),
                   [](const TCandidateSize& a, const TCandidateSize& b) {
                     if (a.Measure != b.Measure) return a.Measure < b.Measure;
                     return a.Input.ht > b.Input.ht;
                   });
  return found;
}

}  // namespace kambrel
