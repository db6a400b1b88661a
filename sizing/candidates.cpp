#include "sizing/candidates.h"

#include <algorithm>
#include <cmath>

#include "core/bar_spacing.h"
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

// Whether the grade's table has a yield strength for the profile's plates.
bool GradeCovers(const TSteelGrade& grade, const TSteelProfile& profile) {
  double fy = 0;
  return GradeYieldStrength(grade, std::max(profile.tf, profile.tw), fy);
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

void ApplySize(const TCandidateSize& size, TInput& input) {
  switch (size.Kind) {
    case BeamKind::SteelConcrete:
      ApplySteelProfile(*size.Profile, input);
      if (size.Grade) ApplySteelGrade(*size.Grade, input);
      break;
    case BeamKind::ConcreteConcrete:
      input.hp = size.hp;
      input.nBar = size.nBar;
      break;
    case BeamKind::TimberConcrete:
      input.bt = size.bt;
      input.ht = size.ht;
      break;
  }
}

std::string SizeName(const TCandidateSize& size, const TInput& input) {
  switch (size.Kind) {
    case BeamKind::SteelConcrete: return std::string(size.Profile->Name);
    case BeamKind::ConcreteConcrete:
      return "hp = " + std::to_string(size.hp) + " mm, " + BarCountText(size.nBar) + " Ø" +
             Diameter(input.dBar);
    case BeamKind::TimberConcrete:
      return "b × h = " + std::to_string(size.bt) + " × " + std::to_string(size.ht) + " mm";
  }
  return {};
}

std::vector<TCandidateSize> SteelCandidates(const std::vector<std::string>& series,
                                            const TSteelGrade* grade) {
  std::vector<TCandidateSize> found;
  for (const TSteelProfile& p : SteelProfiles())
    if (std::find(series.begin(), series.end(), p.Series) != series.end() &&
        (!grade || GradeCovers(*grade, p)))
      found.push_back(
          {.Kind = BeamKind::SteelConcrete, .Profile = &p, .Grade = grade, .Measure = p.Mass});
  std::stable_sort(
      found.begin(), found.end(),
      [](const TCandidateSize& a, const TCandidateSize& b) { return a.Measure < b.Measure; });
  return found;
}

int MaxBarsInOneRow(const TInput& in) {
  // EN 1992-1-1, 8.2(2); a web too narrow for two bars still gets the two-bar
  // candidates, which the search skips with the distance they break.
  const int n = BarsFittingOneRow(in);
  if (n < 2) return 2;
  return std::min(n, kMostBars);
}

std::vector<TCandidateSize> PrecastCandidates(const TInput& input) {
  std::vector<TCandidateSize> found;
  const int most = MaxBarsInOneRow(input);
  for (int hp = kMinHp; hp <= kMaxHp; hp += kHpStep)
    for (int n = 2; n <= most; ++n)
      found.push_back({.Kind = BeamKind::ConcreteConcrete,
                       .hp = hp,
                       .nBar = n,
                       .Measure = input.bw * hp / 100});
  return found;
}

std::vector<TCandidateSize> TimberCandidates() {
  std::vector<TCandidateSize> found;
  for (const int b : kTimberWidths)
    for (int h = kMinHt; h <= kMaxHt; h += kLamella)
      found.push_back(
          {.Kind = BeamKind::TimberConcrete, .bt = b, .ht = h, .Measure = b * h / 100.0});
  // On equal area (equal timber and self-weight) the deeper section first:
  // its stiffness grows with h³ and its section modulus with h², so it is the
  // one that carries and deflects better for the same timber.
  std::stable_sort(found.begin(), found.end(),
                   [](const TCandidateSize& a, const TCandidateSize& b) {
                     if (a.Measure != b.Measure) return a.Measure < b.Measure;
                     return a.ht > b.ht;
                   });
  return found;
}

}  // namespace kambrel
