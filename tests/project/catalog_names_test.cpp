// The names of catalogue entries in project files: stored beside the numbers, never
// changing a number, and dropped when the numbers no longer stand for them.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "core/decimal_separator.h"
#include "support/temp_dir.h"
#include "ui/project/project_file.h"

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
  EXPECT_NE(Read("a.kmb").find("\r\nMozdanik=Ø19 × 100\r\n"), std::string::npos);

  // A welded section: the profile stands "prema unosu", its key goes, the others stay.
  in.tw = 10;
  TCatalogNames names = RecogniseCatalogs(in);
  names.erase("Profil");
  ASSERT_TRUE(SaveProjectFile(Path("a.kmb"), in, names, error)) << error;
  const std::string bytes = Read("a.kmb");
  EXPECT_EQ(bytes.find("Profil="), std::string::npos);
  EXPECT_NE(bytes.find("\r\nCelik=S355\r\n"), std::string::npos);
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
  ASSERT_TRUE(LoadProjectFile(Path("a.kmb"), loaded, names, error)) << error;
  EXPECT_EQ(loaded.tw, 9.5);
  EXPECT_EQ(loaded.ha, 400);
  EXPECT_FALSE(names.contains("Profil"));
  EXPECT_EQ(names.at("Celik"), "S355");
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
