// Catalogue entries on the command line (--set Profil=HEA 300) and their names in the JSON.
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/temp_dir.h"

using namespace kambrel;
using testing_support::Cli;
using testing_support::TCliRun;

namespace {

QJsonObject Json(const TCliRun& run) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
}

// The JSON's names are those of the defaults of each kind, one key per catalogue of the kind.
TEST(CatalogArgs, JsonListsTheRecognisedNames) {
  struct TCase {
    const char* Kind;
    QJsonObject Names;
  };
  const TCase cases[] = {
      {"0", QJsonObject{{"Profil", "IPE 400"},
                        {"Celik", "S355"},
                        {"BetonPloce", "C30/37"},
                        {"Mozdanik", "Ø19 × 100"}}},
      {"1", QJsonObject{{"BetonPloce", "C30/37"}, {"BetonGrede", "C40/50"}}},
      {"2", QJsonObject{{"BetonPloce", "C25/30"},
                        {"Drvo", "GL24h"},
                        {"UporabaTrajanje", "razred 1, srednjetrajno, lijepljeno lamelirano"}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    const TCliRun run = Cli({"calc", "--kind", c.Kind, "--format", "json"});
    ASSERT_TRUE(run.code == 0 || run.code == 1) << run.err;
    EXPECT_EQ(Json(run)["Catalogue"].toObject(), c.Names);
  }
}

// HEA 300 is 290 × 300 × 8,5 × 14 mm (EN 10365); its 14 mm flanges keep S355 at 355 MPa.
TEST(CatalogArgs, SetProfileFillsItsPlates) {
  const TCliRun run =
      Cli({"calc", "--format", "json", "--set", "Profil=HEA 300", "--set", "Celik=S235"});
  ASSERT_TRUE(run.code == 0 || run.code == 1) << run.err;
  const QJsonObject json = Json(run);
  const QJsonObject inp = json["Inp"].toObject();
  EXPECT_EQ(inp["ha"].toDouble(), 290);
  EXPECT_EQ(inp["bft"].toDouble(), 300);
  EXPECT_EQ(inp["bfb"].toDouble(), 300);
  EXPECT_EQ(inp["tft"].toDouble(), 14);
  EXPECT_EQ(inp["tfb"].toDouble(), 14);
  EXPECT_EQ(inp["tw"].toDouble(), 8.5);
  EXPECT_EQ(inp["fy"].toDouble(), 235);
  EXPECT_EQ(json["Catalogue"].toObject()["Profil"].toString(), "HEA 300");
}

// A hand-typed plate is no profile: the key is left out of the JSON.
TEST(CatalogArgs, ByInputLeavesTheKeyOut) {
  const TCliRun run = Cli({"calc", "--format", "json", "--set", "tw=9"});
  ASSERT_TRUE(run.code == 0 || run.code == 1) << run.err;
  const QJsonObject names = Json(run)["Catalogue"].toObject();
  EXPECT_FALSE(names.contains("Profil"));
  EXPECT_EQ(names["Celik"].toString(), "S355");
}

TEST(CatalogArgs, UnknownNamesAndUnfitEntriesAreRefused) {
  const TCliRun unknown = Cli({"calc", "--set", "Profil=HEA 310"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_EQ(unknown.err, "Nepoznat naziv u katalogu Profil: HEA 310\n");
  EXPECT_TRUE(unknown.out.empty());

  // EN 1993-1-1 Table 3.1 ends at 80 mm.
  const TCliRun thick = Cli({"calc", "--set", "tft=90", "--set", "Celik=S355"});
  EXPECT_EQ(thick.code, 2);
  EXPECT_NE(thick.err.find("80 mm"), std::string::npos) << thick.err;
}

}  // namespace

// An entry of a catalogue the beam's kind does not use would change nothing. The kind
// that counts is the final one: --kind wherever it stands, then the project's Tip, then
// any --set Tip=.
TEST(CatalogArgs, CatalogueOfAnotherKindIsRefused) {
  const testing_support::TTempDir temp("kambrel_catalog_kind");
  const std::string concreteProject = (temp.Path() / "beton.kmb").string();
  ASSERT_EQ(Cli({"save", "--kind", "1", "-o", concreteProject}).code, 0);
  struct TCase {
    std::vector<std::string> args;
    const char* err;  // "" when accepted
  };
  const TCase cases[] = {
      {{"--kind", "1", "--set", "Profil=HEA 300"}, "Katalog Profil ne pripada ovoj vrsti grede.\n"},
      {{"--set", "Profil=HEA 300", "--kind", "1"}, "Katalog Profil ne pripada ovoj vrsti grede.\n"},
      {{"--set", "Profil=HEA 300", "--set", "Tip=2"},
       "Katalog Profil ne pripada ovoj vrsti grede.\n"},
      {{concreteProject, "--set", "Mozdanik=Ø19 × 100"},
       "Katalog Mozdanik ne pripada ovoj vrsti grede.\n"},
      {{"--kind", "2", "--set", "BetonGrede=C30/37"},
       "Katalog BetonGrede ne pripada ovoj vrsti grede.\n"},
      {{"--kind", "1", "--set", "Tip=0", "--set", "Profil=HEA 300"}, ""},
      {{"--kind", "2", "--set", "Drvo=GL24h", "--set", "BetonPloce=C30/37"}, ""},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> args = {"calc"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const TCliRun run = Cli(args);
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(run.err, c.err);
    if (*c.err) {
      EXPECT_EQ(run.code, 2);
      EXPECT_TRUE(run.out.empty());
    } else {
      EXPECT_TRUE(run.code == 0 || run.code == 1);
    }
  }
}
