#include "catalog/service_duration.h"

#include <array>

#include "catalog/entry_by_name.h"

namespace kambrel {

namespace {

// EN 1995-1-1:2004+A1:2008: γM of Table 2.3 (solid timber 1,3, glued laminated timber 1,25);
// kmod of Table 3.1 and kdef of Table 3.2, the same for solid timber (EN 14081-1) and glulam
// (EN 14080).
constexpr double kSolid = 1.3;
constexpr double kGlulam = 1.25;

constexpr std::array kEntries = {
    TServiceDuration{"razred 1, stalno, masivno", 1, "stalno", false, 0.6, 0.6, kSolid},
    TServiceDuration{"razred 1, stalno, lijepljeno lamelirano", 1, "stalno", true, 0.6, 0.6,
                     kGlulam},
    TServiceDuration{"razred 1, dugotrajno, masivno", 1, "dugotrajno", false, 0.7, 0.6, kSolid},
    TServiceDuration{"razred 1, dugotrajno, lijepljeno lamelirano", 1, "dugotrajno", true, 0.7, 0.6,
                     kGlulam},
    TServiceDuration{"razred 1, srednjetrajno, masivno", 1, "srednjetrajno", false, 0.8, 0.6,
                     kSolid},
    TServiceDuration{"razred 1, srednjetrajno, lijepljeno lamelirano", 1, "srednjetrajno", true,
                     0.8, 0.6, kGlulam},
    TServiceDuration{"razred 1, kratkotrajno, masivno", 1, "kratkotrajno", false, 0.9, 0.6, kSolid},
    TServiceDuration{"razred 1, kratkotrajno, lijepljeno lamelirano", 1, "kratkotrajno", true, 0.9,
                     0.6, kGlulam},
    TServiceDuration{"razred 1, trenutno, masivno", 1, "trenutno", false, 1.1, 0.6, kSolid},
    TServiceDuration{"razred 1, trenutno, lijepljeno lamelirano", 1, "trenutno", true, 1.1, 0.6,
                     kGlulam},
    TServiceDuration{"razred 2, stalno, masivno", 2, "stalno", false, 0.6, 0.8, kSolid},
    TServiceDuration{"razred 2, stalno, lijepljeno lamelirano", 2, "stalno", true, 0.6, 0.8,
                     kGlulam},
    TServiceDuration{"razred 2, dugotrajno, masivno", 2, "dugotrajno", false, 0.7, 0.8, kSolid},
    TServiceDuration{"razred 2, dugotrajno, lijepljeno lamelirano", 2, "dugotrajno", true, 0.7, 0.8,
                     kGlulam},
    TServiceDuration{"razred 2, srednjetrajno, masivno", 2, "srednjetrajno", false, 0.8, 0.8,
                     kSolid},
    TServiceDuration{"razred 2, srednjetrajno, lijepljeno lamelirano", 2, "srednjetrajno", true,
                     0.8, 0.8, kGlulam},
    TServiceDuration{"razred 2, kratkotrajno, masivno", 2, "kratkotrajno", false, 0.9, 0.8, kSolid},
    TServiceDuration{"razred 2, kratkotrajno, lijepljeno lamelirano", 2, "kratkotrajno", true, 0.9,
                     0.8, kGlulam},
    TServiceDuration{"razred 2, trenutno, masivno", 2, "trenutno", false, 1.1, 0.8, kSolid},
    TServiceDuration{"razred 2, trenutno, lijepljeno lamelirano", 2, "trenutno", true, 1.1, 0.8,
                     kGlulam},
    TServiceDuration{"razred 3, stalno, masivno", 3, "stalno", false, 0.5, 2, kSolid},
    TServiceDuration{"razred 3, stalno, lijepljeno lamelirano", 3, "stalno", true, 0.5, 2, kGlulam},
    TServiceDuration{"razred 3, dugotrajno, masivno", 3, "dugotrajno", false, 0.55, 2, kSolid},
    TServiceDuration{"razred 3, dugotrajno, lijepljeno lamelirano", 3, "dugotrajno", true, 0.55, 2,
                     kGlulam},
    TServiceDuration{"razred 3, srednjetrajno, masivno", 3, "srednjetrajno", false, 0.65, 2,
                     kSolid},
    TServiceDuration{"razred 3, srednjetrajno, lijepljeno lamelirano", 3, "srednjetrajno", true,
                     0.65, 2, kGlulam},
    TServiceDuration{"razred 3, kratkotrajno, masivno", 3, "kratkotrajno", false, 0.7, 2, kSolid},
    TServiceDuration{"razred 3, kratkotrajno, lijepljeno lamelirano", 3, "kratkotrajno", true, 0.7,
                     2, kGlulam},
    TServiceDuration{"razred 3, trenutno, masivno", 3, "trenutno", false, 0.9, 2, kSolid},
    TServiceDuration{"razred 3, trenutno, lijepljeno lamelirano", 3, "trenutno", true, 0.9, 2,
                     kGlulam},
};

}  // namespace

std::span<const TServiceDuration> ServiceDurations() { return kEntries; }

const TServiceDuration* FindServiceDuration(std::string_view name) {
  return EntryByName<TServiceDuration>(kEntries, name);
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
