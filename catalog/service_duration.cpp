#include "catalog/service_duration.h"

#include <array>
#include <string>

#include "catalog/entry_by_name.h"

namespace kambrel {

namespace {

// EN 1995-1-1:2004+A1:2008, the same for solid timber (EN 14081-1) and glulam (EN 14080).
constexpr std::array<std::string_view, 5> kDurations = {"stalno", "dugotrajno", "srednjetrajno",
                                                        "kratkotrajno", "trenutno"};
// kmod, Table 3.1: service class 1, 2, 3 by load-duration class.
constexpr double kKmod[3][5] = {
    {0.6, 0.7, 0.8, 0.9, 1.1},
    {0.6, 0.7, 0.8, 0.9, 1.1},
    {0.5, 0.55, 0.65, 0.7, 0.9},
};
// kdef, Table 3.2: service class 1, 2, 3.
constexpr double kKdef[3] = {0.6, 0.8, 2};
// γM, Table 2.3: solid timber, glued laminated timber.
constexpr double kGammaM[2] = {1.3, 1.25};

constexpr int kEntryCount = 3 * 5 * 2;

struct TServiceTable {
  std::array<std::string, kEntryCount> Names;
  std::array<TServiceDuration, kEntryCount> Entries;
};

// Every combination, in the order of ServiceDurations(); built once, never changed after.
const TServiceTable& Table() {
  static const TServiceTable table = [] {
    TServiceTable t;
    int i = 0;
    for (int sc = 1; sc <= 3; ++sc)
      for (int d = 0; d < 5; ++d)
        for (const bool glulam : {false, true}) {
          t.Names[i] = "razred " + std::to_string(sc) + ", " + std::string(kDurations[d]) +
                       (glulam ? ", lijepljeno lamelirano" : ", masivno");
          t.Entries[i] = TServiceDuration{t.Names[i], sc, kDurations[d], glulam,
                                          kKmod[sc - 1][d], kKdef[sc - 1], kGammaM[glulam]};
          ++i;
        }
    return t;
  }();
  return table;
}

}  // namespace

std::span<const TServiceDuration> ServiceDurations() { return Table().Entries; }

const TServiceDuration* FindServiceDuration(std::string_view name) {
  return EntryByName<TServiceDuration>(Table().Entries, name);
}

void ApplyServiceDuration(const TServiceDuration& entry, TInput& input) {
  input.kmod = entry.kmod;
  input.kdef = entry.kdef;
  input.gMt = entry.gM;
}

bool MatchesServiceDuration(const TServiceDuration& entry, const TInput& input) {
  return input.kmod == entry.kmod && input.kdef == entry.kdef && input.gMt == entry.gM;
}

}  // namespace kambrel
