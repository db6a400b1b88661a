#include "catalog/catalogs.h"

#include <type_traits>

#include "catalog/concrete_classes.h"
#include "catalog/headed_studs.h"
#include "catalog/service_duration.h"
#include "catalog/steel_decks.h"
#include "catalog/steel_profiles.h"
#include "catalog/structural_steel.h"
#include "catalog/timber_classes.h"

namespace kambrel {

namespace {

// One catalogue's entry points from its table (a function giving a span of records with a
// Name) and the record's own apply and match functions.
template <auto Table>
std::size_t CountOf() {
  return Table().size();
}

template <auto Table>
std::string_view NameOf(std::size_t index) {
  return Table()[index].Name;
}

template <auto Table, auto Apply>
bool ApplyOf(std::size_t index, TInput& input) {
  if constexpr (std::is_same_v<decltype(Apply(Table()[index], input)), bool>)
    return Apply(Table()[index], input);
  else {
    Apply(Table()[index], input);
    return true;
  }
}

template <auto Table, auto Matches>
bool MatchesOf(std::size_t index, const TInput& input) {
  return Matches(Table()[index], input);
}

template <auto Table, auto Apply, auto Matches>
constexpr TCatalogDesc Describe(std::string_view key, std::string_view caption,
                                std::array<bool, 3> kinds) {
  return {key,
          caption,
          &CountOf<Table>,
          &NameOf<Table>,
          &ApplyOf<Table, Apply>,
          &MatchesOf<Table, Matches>,
          kinds};
}

constexpr std::array<bool, 3> kSteel = {true, false, false};
constexpr std::array<bool, 3> kPrecast = {false, true, false};
constexpr std::array<bool, 3> kTimber = {false, false, true};
constexpr std::array<bool, 3> kAll = {true, true, true};

const std::array kCatalogs = {
    Describe<&SteelProfiles, &ApplySteelProfile, &MatchesSteelProfile>("Profil",
                                                                       "Profil (EN 10365)", kSteel),
    Describe<&SteelGrades, &ApplySteelGrade, &MatchesSteelGrade>("Celik", "Čelik (EN 1993-1-1)",
                                                                 kSteel),
    Describe<&ConcreteClasses, &ApplySlabConcrete, &MatchesSlabConcrete>(
        "BetonPloce", "Beton ploče (EN 1992-1-1)", kAll),
    Describe<&ConcreteClasses, &ApplyBeamConcrete, &MatchesBeamConcrete>(
        "BetonGrede", "Beton grede (EN 1992-1-1)", kPrecast),
    Describe<&HeadedStuds, &ApplyHeadedStud, &MatchesHeadedStud>("Mozdanik",
                                                                 "Moždanik (EN ISO 13918)", kSteel),
    Describe<&SteelDecks, &ApplySteelDeck, &MatchesSteelDeck>("ProfilLima",
                                                              "Profil lima (EN 10346)", kSteel),
    Describe<&TimberClasses, &ApplyTimberClass, &MatchesTimberClass>(
        "Drvo", "Drvo (EN 338 / EN 14080)", kTimber),
    Describe<&ServiceDurations, &ApplyServiceDuration, &MatchesServiceDuration>(
        "UporabaTrajanje", "Razred uporabe / trajanje (EN 1995-1-1)", kTimber),
};

}  // namespace

std::span<const TCatalogDesc> Catalogs() { return kCatalogs; }

const TCatalogDesc* FindCatalog(std::string_view key) {
  for (const TCatalogDesc& c : kCatalogs)
    if (c.Key == key) return &c;
  return nullptr;
}

bool UsesCatalog(const TCatalogDesc& catalog, BeamKind kind) {
  return catalog.Kinds[KindNumber(kind)];
}

std::optional<std::size_t> FindEntry(const TCatalogDesc& catalog, std::string_view name) {
  for (std::size_t i = 0; i < catalog.Count(); ++i)
    if (catalog.Name(i) == name) return i;
  return std::nullopt;
}

std::optional<std::size_t> RecogniseEntry(const TCatalogDesc& catalog, const TInput& input,
                                          std::string_view preferred) {
  if (const auto index = FindEntry(catalog, preferred); index && catalog.Matches(*index, input))
    return index;
  for (std::size_t i = 0; i < catalog.Count(); ++i)
    if (catalog.Matches(i, input)) return i;
  return std::nullopt;
}

TCatalogNames RecogniseCatalogs(const TInput& input, const TCatalogNames& preferred) {
  TCatalogNames names;
  for (const TCatalogDesc& catalog : kCatalogs) {
    if (!UsesCatalog(catalog, input.Kind)) continue;
    const auto wanted = preferred.find(catalog.Key);
    const std::string_view preferredName =
        wanted == preferred.end() ? std::string_view() : std::string_view(wanted->second);
    if (const auto index = RecogniseEntry(catalog, input, preferredName))
      names.emplace(catalog.Key, catalog.Name(*index));
  }
  return names;
}

}  // namespace kambrel
