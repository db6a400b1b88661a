#pragma once
// The catalogues of standard values as one table, so that the window, the project file and
// the JSON walk every catalogue of a beam kind the same way. A catalogue fills a few input
// fields from a named entry and recognises an entry from the numbers of those fields.
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/input.h"

namespace kambrel {

// What a catalogue shows when the input's numbers are no entry of it.
inline constexpr std::string_view kByInput = "prema unosu";

struct TCatalogDesc {
  std::string_view Key;      // project file and command-line key, ASCII: "Profil"
  std::string_view Caption;  // Croatian caption with its standard: "Profil (EN 10365)"
  std::size_t (*Count)();
  std::string_view (*Name)(std::size_t index);
  // Writes the entry's numbers into the input; false (input unchanged) when the entry
  // does not apply to it (a steel grade on plates beyond its table).
  bool (*Apply)(std::size_t index, TInput& input);
  bool (*Matches)(std::size_t index, const TInput& input);
  std::array<bool, 3> Kinds;  // used by the beam kinds, by their numbers
};

// Profil, Celik, BetonPloce, BetonGrede, Mozdanik, ProfilLima, Drvo, UporabaTrajanje. The
// order is also the order of applying several entries: a steel grade after the profile whose
// thickness decides its fy.
std::span<const TCatalogDesc> Catalogs();

// The catalogue of that key (exact), or nullptr.
const TCatalogDesc* FindCatalog(std::string_view key);

bool UsesCatalog(const TCatalogDesc& catalog, BeamKind kind);

// The index of the entry of that name (exact).
std::optional<std::size_t> FindEntry(const TCatalogDesc& catalog, std::string_view name);

// Chosen or recognised entry names by catalogue key; a catalogue without a key here
// stands "prema unosu".
using TCatalogNames = std::map<std::string, std::string, std::less<>>;

// The recognised entry: `preferred` when its numbers match, otherwise the first entry whose
// numbers match; nullopt for none.
std::optional<std::size_t> RecogniseEntry(const TCatalogDesc& catalog, const TInput& input,
                                          std::string_view preferred = {});

// The recognised names of every catalogue of the input's kind, preferring the names given.
TCatalogNames RecogniseCatalogs(const TInput& input, const TCatalogNames& preferred = {});

}  // namespace kambrel
