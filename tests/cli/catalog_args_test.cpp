// Catalogue entries on the command line (--set Profil=HEA 300) and their names in the JSON.
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <sstream>

#include "support/cli_run.h"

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
