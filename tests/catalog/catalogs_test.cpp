#include "catalog/catalogs.h"

#include <gtest/gtest.h>

namespace kambrel {
namespace {

TInput Defaults(BeamKind kind) {
  TInput input;
  SetDefaults(input, kind);
  return input;
}

// The defaults of every kind are standard values; the window and the files show them by name.
TEST(Catalogs, DefaultsOfEachKindRecognised) {
  EXPECT_EQ(RecogniseCatalogs(Defaults(BeamKind::SteelConcrete)),
            (TCatalogNames{{"Profil", "IPE 400"},
                           {"Celik", "S355"},
                           {"BetonPloce", "C30/37"},
                           {"Mozdanik", "Ø19 × 100"}}));
  EXPECT_EQ(RecogniseCatalogs(Defaults(BeamKind::ConcreteConcrete)),
            (TCatalogNames{{"BetonPloce", "C30/37"}, {"BetonGrede", "C40/50"}}));
  EXPECT_EQ(RecogniseCatalogs(Defaults(BeamKind::TimberConcrete)),
            (TCatalogNames{{"BetonPloce", "C25/30"},
                           {"Drvo", "GL24h"},
                           {"UporabaTrajanje", "razred 1, srednjetrajno, lijepljeno lamelirano"}}));
}

// Every entry of every catalogue, written into an input, is recognised as itself: the names
// are unique and no entry's numbers hide behind an earlier entry's.
TEST(Catalogs, EveryEntryRecognisedAfterApplying) {
  for (const TCatalogDesc& catalog : Catalogs()) {
    for (std::size_t i = 0; i < catalog.Count(); ++i) {
      SCOPED_TRACE(std::string(catalog.Key) + " " + std::string(catalog.Name(i)));
      TInput input = Defaults(BeamKind::SteelConcrete);
      ASSERT_TRUE(catalog.Apply(i, input));
      EXPECT_TRUE(catalog.Matches(i, input));
      EXPECT_EQ(RecogniseEntry(catalog, input), i);
      EXPECT_EQ(FindEntry(catalog, catalog.Name(i)), i);
    }
  }
}

TEST(Catalogs, ApplyingFillsOnlyItsOwnFields) {
  const TInput before = Defaults(BeamKind::SteelConcrete);
  TInput after = before;
  const TCatalogDesc* studs = FindCatalog("Mozdanik");
  ASSERT_NE(studs, nullptr);
  ASSERT_TRUE(studs->Apply(*FindEntry(*studs, "Ø22 × 150"), after));
  EXPECT_EQ(after.dStud, 22);
  EXPECT_EQ(after.hStud, 150);
  after.dStud = before.dStud;
  after.hStud = before.hStud;
  EXPECT_EQ(after, before);
}

TEST(Catalogs, PreferredNameOnlyWhenItsNumbersMatch) {
  const TInput input = Defaults(BeamKind::SteelConcrete);
  const TCatalogDesc* profile = FindCatalog("Profil");
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->Name(*RecogniseEntry(*profile, input, "HEA 300")), "IPE 400");
  EXPECT_EQ(profile->Name(*RecogniseEntry(*profile, input, "IPE 400")), "IPE 400");

  TInput edited = input;
  edited.tw = 9;  // a welded section, no rolled profile
  EXPECT_FALSE(RecogniseEntry(*profile, edited, "IPE 400"));
  EXPECT_FALSE(RecogniseCatalogs(edited).contains("Profil"));
}

// A catalogue belongs to the kinds whose input fields it fills.
TEST(Catalogs, KindsAndKeys) {
  const auto keysOf = [](BeamKind kind) {
    std::vector<std::string_view> keys;
    for (const TCatalogDesc& c : Catalogs())
      if (UsesCatalog(c, kind)) keys.push_back(c.Key);
    return keys;
  };
  using Keys = std::vector<std::string_view>;
  EXPECT_EQ(keysOf(BeamKind::SteelConcrete),
            (Keys{"Profil", "Celik", "BetonPloce", "Mozdanik", "ProfilLima"}));
  EXPECT_EQ(keysOf(BeamKind::ConcreteConcrete), (Keys{"BetonPloce", "BetonGrede"}));
  EXPECT_EQ(keysOf(BeamKind::TimberConcrete), (Keys{"BetonPloce", "Drvo", "UporabaTrajanje"}));
  EXPECT_EQ(FindCatalog("Nepostojeci"), nullptr);
}

}  // namespace
}  // namespace kambrel
