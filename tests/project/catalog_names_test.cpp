// The names of catalogue entries in project files: stored beside the numbers, never
// changing a number, and dropped when the numbers no longer stand for them.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

#include "core/decimal_separator.h"
#include "support/temp_dir.h"
#include "project/project_file.h"

namespace kambrel {
namespace {

class CatalogNamesInFile : public ::testing::Test {
 protected:
  void SetUp() override { SetDecimalSeparator(','); }
  std::string Path(const char* name) const { return (temp_ / name).string(); }
  std::string Read(const char* name) const {
    std::ifstream f(temp_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  void Write(const char* name, const std::string& bytes) const {
    std::ofstream f(temp_ / name, std::ios::binary);
    f << bytes;
  }
  const testing_support::TTempDir temp_{"kambrel_names"};
};

TInput Defaults(BeamKind kind) {
  TInput input;
  SetDefaults(input, kind);
  return input;
}

TEST_F(CatalogNamesInFile, RoundTripOfEachKind) {
  for (const BeamKind kind : kBeamKinds) {
    SCOPED_TRACE(KindName(kind));
    const TInput saved = Defaults(kind);
    const TCatalogNames names = RecogniseCatalogs(saved);
    std::string error;
    ASSERT_TRUE(SaveProjectFile(Path("a.kmb"), saved, names, error)) << error;
    TInput loaded = Defaults(BeamKind::SteelConcrete);
    loaded.fckP = 45;
    TCatalogNames loadedNames;
    ASSERT_TRUE(LoadProjectFile(Path("a.kmb"), loaded, loadedNames, error)) << error;
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(loadedNames, names);
  }
  const std::string bytes = Read("a.kmb");
  EXPECT_NE(bytes.find("\r\nDrvo=GL24h\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nBetonPloce=C25/30\r\n"), std::string::npos);
  // The steel beam's names went with the change of kind.
  EXPECT_EQ(bytes.find("Profil="), std::string::npos);
  EXPECT_EQ(bytes.find("Mozdanik="), std::string::npos);
}

TEST_F(CatalogNamesInFile, ChosenNamesAreWrittenAsChosenAndByInputIsRemoved) {
  TInput in = Defaults(BeamKind::SteelConcrete);
  std::string error;
  ASSERT_TRUE(SaveProjectFile(Path("a.kmb"), in, RecogniseCatalogs(in), error)) << error;
  EXPECT_NE(Read("a.kmb").find("\r\nProfil=IPE 400\r\n"), std::string::npos);

  // A welded section: the profile stands "prema unosu", its key goes, the others stay.
  in.tw = 10;
  TCatalogNames names = RecogniseCatalogs(in);
  names.erase("Profil");
  ASSERT_TRUE(SaveProjectFile(Path("a.kmb"), in, names, error)) << error;
  const std::string bytes = Read("a.kmb");
  EXPECT_EQ(bytes.find("Profil="), std::string::npos);
  EXPECT_NE(bytes.find("\r\nCelik=S355\r\n"), std::string::npos);
}

// The deck's name goes with a deck, and a solid slab stores none, whatever its unused deck
// fields hold (they are those of a catalogue deck in the defaults).
TEST_F(CatalogNamesInFile, TheDecksNameOnlyUnderADeck) {
  TInput in = Defaults(BeamKind::SteelConcrete);
  std::string error;
  ASSERT_TRUE(SaveProjectFile(Path("a.kmb"), in, RecogniseCatalogs(in), error)) << error;
  EXPECT_EQ(Read("a.kmb").find("ProfilLima="), std::string::npos);

  in.Lim = kLimReEntrant;
  in.hpLim = 51;
  in.b0Lim = 115;
  in.bDnoLim = 137;
  in.sLim = 150;
  in.tLim = 0.88;
  in.fypLim = 320;
  ASSERT_TRUE(SaveProjectFile(Path("a.kmb"), in, RecogniseCatalogs(in), error)) << error;
  EXPECT_NE(Read("a.kmb").find("\r\nProfilLima=lastin rep 51/150 t = 0,88\r\n"), std::string::npos);
  TInput loaded = Defaults(BeamKind::SteelConcrete);
  TCatalogNames names;
  ASSERT_TRUE(LoadProjectFile(Path("a.kmb"), loaded, names, error)) << error;
  EXPECT_EQ(loaded, in);
  EXPECT_EQ(names.at("ProfilLima"), "lastin rep 51/150 t = 0,88");
}

// Ø has no place in code page 1250 and would turn the whole file into UTF-8, which older
// readers show as "ÄŚeliÄŤna"; the file spells it "fi" and reads either form.
TEST_F(CatalogNamesInFile, NamesAreStoredInCodePage1250AndReadInEitherForm) {
  TInput in = Defaults(BeamKind::SteelConcrete);
  in.Naziv = "Čelična greda";
  std::string error;
  ASSERT_TRUE(SaveProjectFile(Path("a.kmb"), in, RecogniseCatalogs(in), error)) << error;
  const std::string bytes = Read("a.kmb");
  EXPECT_NE(bytes.find("\r\nNaziv=\xC8" "eli\xE8na greda\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nMozdanik=fi19 \xD7 100\r\n"), std::string::npos);

  // As written now, and as earlier versions wrote it: UTF-8 behind a byte-order mark.
  for (const char* file : {"[Ulaz]\r\nTip=0\r\nMozdanik=fi19 \xD7 100\r\n",
                           "\xEF\xBB\xBF[Ulaz]\r\nTip=0\r\nMozdanik=Ø19 × 100\r\n"}) {
    Write("a.kmb", file);
    TInput loaded = Defaults(BeamKind::SteelConcrete);
    TCatalogNames names;
    TProjectLoadNotes notes;
    ASSERT_TRUE(LoadProjectFile(Path("a.kmb"), loaded, names, notes, error)) << error;
    EXPECT_EQ(names.at("Mozdanik"), "Ø19 × 100") << file;
    EXPECT_TRUE(notes.Mismatches.empty()) << file;
  }
}

// An engineer changed a plate in the file by hand: the stored name no longer stands for the
// numbers, so it is not shown, and the numbers stay as the file gives them.
TEST_F(CatalogNamesInFile, AStoredNameWhoseNumbersWereEditedLoadsAsByInput) {
  const TInput in = Defaults(BeamKind::SteelConcrete);
  std::string error;
  ASSERT_TRUE(SaveProjectFile(Path("a.kmb"), in, RecogniseCatalogs(in), error)) << error;
  std::string bytes = Read("a.kmb");
  const std::size_t at = bytes.find("\r\ntw=8,6\r\n");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 10, "\r\ntw=9,5\r\n");
  Write("a.kmb", bytes);

  TInput loaded = Defaults(BeamKind::SteelConcrete);
  TCatalogNames names;
  TProjectLoadNotes notes;
  ASSERT_TRUE(LoadProjectFile(Path("a.kmb"), loaded, names, notes, error)) << error;
  EXPECT_EQ(loaded.tw, 9.5);
  EXPECT_EQ(loaded.ha, 400);
  EXPECT_FALSE(names.contains("Profil"));
  EXPECT_EQ(names.at("Celik"), "S355");
  // The disagreement is told: IPE 400 has tw = 8,6 mm (EN 10365).
  ASSERT_EQ(notes.Mismatches.size(), 1u);
  EXPECT_EQ(CatalogMismatchNote("a.kmb", notes.Mismatches[0]),
            "Napomena: u datoteci \"a.kmb\" brojevi se ne slažu s nazivom Profil=IPE 400: "
            "tw = 9,5 (IPE 400: 8,6); vrijede brojevi.");
}

// Every stored name that does not stand for the numbers is told, with the numbers that differ.
TEST_F(CatalogNamesInFile, NamesDisagreeingWithTheNumbersAreTold) {
  // Over the plates of an IPE 400 (400 × 180, tw 8,6, tf 13,5) and C30/37: a HEA 300
  // (290 × 300, tw 8,5, tf 14), a C50/60, a stud that no catalogue holds.
  Write("a.kmb",
        "[Ulaz]\r\nTip=0\r\nProfil=HEA 300\r\nBetonPloce=C50/60\r\nMozdanik=fi99 × 1\r\n"
        "Drvo=GL24h\r\n");
  TInput loaded = Defaults(BeamKind::SteelConcrete);
  TCatalogNames names;
  TProjectLoadNotes notes;
  std::string error;
  ASSERT_TRUE(LoadProjectFile(Path("a.kmb"), loaded, names, notes, error)) << error;
  std::vector<std::string> texts;
  for (const TCatalogMismatch& m : notes.Mismatches) texts.push_back(CatalogMismatchNote("f", m));
  // Drvo is no catalogue of a steel beam.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Napomena: u datoteci \"f\" brojevi se ne slažu s nazivom Profil=HEA 300: "
                       "ha = 400 (HEA 300: 290), bft = 180 (HEA 300: 300), tft = 13,5 (HEA 300: "
                       "14), bfb = 180 (HEA 300: 300), tfb = 13,5 (HEA 300: 14), tw = 8,6 "
                       "(HEA 300: 8,5); vrijede brojevi.",
                       "Napomena: u datoteci \"f\" brojevi se ne slažu s nazivom "
                       "BetonPloce=C50/60: fckP = 30 (C50/60: 50); vrijede brojevi.",
                       "Napomena: u datoteci \"f\" naziv Mozdanik=fi99 × 1 nije u katalogu; "
                       "vrijede brojevi."}));
}

// A name never writes numbers: a file naming HEA 300 over the plates of an IPE 400 loads the
// plates of the IPE 400, shown by that name.
TEST_F(CatalogNamesInFile, ANameNeverChangesANumber) {
  Write("a.kmb", "[Ulaz]\r\nTip=0\r\nha=400\r\nProfil=HEA 300\r\nBetonPloce=C50/60\r\n");
  TInput loaded = Defaults(BeamKind::SteelConcrete);
  TCatalogNames names;
  std::string error;
  ASSERT_TRUE(LoadProjectFile(Path("a.kmb"), loaded, names, error)) << error;
  EXPECT_EQ(loaded, Defaults(BeamKind::SteelConcrete));
  EXPECT_EQ(names.at("Profil"), "IPE 400");
  EXPECT_EQ(names.at("BetonPloce"), "C30/37");
}

// Files of earlier versions have no names: the input loads exactly as through the overload
// without names, and the names are those the numbers are recognised as.
TEST_F(CatalogNamesInFile, AFileWithoutNamesLoadsAsBefore) {
  Write("a.kmb",
        "[Ulaz]\r\nTip=2\r\nfmk=28\r\nft0k=22,3\r\nfc0k=28\r\nE0mean=12600\r\n"
        "gamDrvo=4,6\r\nkmod=0,9\r\n");
  TInput plain = Defaults(BeamKind::SteelConcrete);
  TInput named = plain;
  TCatalogNames names;
  std::string error;
  ASSERT_TRUE(LoadProjectFile(Path("a.kmb"), plain, error)) << error;
  ASSERT_TRUE(LoadProjectFile(Path("a.kmb"), named, names, error)) << error;
  EXPECT_EQ(named, plain);
  EXPECT_EQ(names,
            (TCatalogNames{{"BetonPloce", "C30/37"},
                           {"Drvo", "GL28h"},
                           {"UporabaTrajanje", "razred 1, kratkotrajno, lijepljeno lamelirano"}}));
}

}  // namespace
}  // namespace kambrel
