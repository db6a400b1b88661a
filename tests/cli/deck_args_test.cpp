// The profiled deck and the degree of shear connection on the command line.
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <string>

#include "cli/input_args.h"
#include "support/cli_run.h"

using namespace kambrel;
using kambrel::cli::SetInputField;

namespace {

TInput SteelDefaults() {
  TInput in;
  SetDefaults(in, BeamKind::SteelConcrete);
  return in;
}

// Each choice takes exactly its values, as the window's drop-downs offer them; anything else
// is refused by its key, as Kombinacija is.
TEST(DeckArgs, ChoicesTakeTheirValuesOnly) {
  const struct {
    const char* key;
    int TInput::*field;
    int count;
  } choices[] = {{"Lim", &TInput::Lim, 3},
                 {"LimSmjer", &TInput::LimSmjer, 2},
                 {"LimKont", &TInput::LimKont, 2},
                 {"LimZav", &TInput::LimZav, 2},
                 {"Spoj", &TInput::Spoj, 3}};
  for (const auto& c : choices) {
    SCOPED_TRACE(c.key);
    for (int v = 0; v < c.count; ++v) {
      TInput in = SteelDefaults();
      std::string message;
      ASSERT_TRUE(SetInputField(in, c.key, " " + std::to_string(v), message)) << message;
      EXPECT_EQ(in.*c.field, v);
    }
    for (const std::string& bad :
         {std::to_string(c.count), std::string("-1"), std::string("1,0"), std::string("da")}) {
      TInput in = SteelDefaults();
      const TInput before = in;
      std::string message;
      EXPECT_FALSE(SetInputField(in, c.key, bad, message)) << bad;
      EXPECT_EQ(message, std::string("Neispravan cijeli broj: ") + c.key);
      EXPECT_EQ(in, before);
    }
  }
}

TEST(DeckArgs, NumbersAreTheParameterRows) {
  const struct {
    const char* key;
    const char* text;
    double TInput::*field;
    double value;
  } rows[] = {{"hpLim", "51", &TInput::hpLim, 51},       {"b0Lim", "115,5", &TInput::b0Lim, 115.5},
              {"bDnoLim", "137", &TInput::bDnoLim, 137}, {"sLim", "150.0", &TInput::sLim, 150},
              {"tLim", "0,75", &TInput::tLim, 0.75},     {"fypLim", "280", &TInput::fypLim, 280},
              {"sSpoj", "250", &TInput::sSpoj, 250},     {"etaSpoj", "0,6", &TInput::etaSpoj, 0.6}};
  for (const auto& r : rows) {
    TInput in = SteelDefaults();
    std::string message;
    ASSERT_TRUE(SetInputField(in, r.key, r.text, message)) << r.key << ": " << message;
    EXPECT_EQ(in.*r.field, r.value) << r.key;
    EXPECT_FALSE(SetInputField(in, r.key, "pola", message));
    EXPECT_EQ(message, std::string("Neispravan broj: ") + r.key);
  }
}

// A deck of the catalogue by its name: its shape and geometry reach the calculation, which
// echoes them with the name it recognises; a solid slab echoes no deck.
TEST(DeckArgs, CatalogueDeckThroughTheProgram) {
  const auto run = testing_support::Cli({"calc", "--format", "json", "--set",
                                         "ProfilLima=lastin rep 51/150 t = 1,00", "--set", "Spoj=1",
                                         "--set", "sSpoj=300"});
  ASSERT_TRUE(run.code == 0 || run.code == 1) << run.err;
  const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
  const QJsonObject inp = json["Inp"].toObject();
  EXPECT_EQ(inp["Lim"].toInt(), kLimReEntrant);
  EXPECT_EQ(inp["hpLim"].toDouble(), 51);
  EXPECT_EQ(inp["b0Lim"].toDouble(), 115);
  EXPECT_EQ(inp["bDnoLim"].toDouble(), 137);
  EXPECT_EQ(inp["sLim"].toDouble(), 150);
  EXPECT_EQ(inp["tLim"].toDouble(), 1);
  EXPECT_EQ(inp["fypLim"].toDouble(), 350);
  EXPECT_EQ(inp["Spoj"].toInt(), kSpojGivenStuds);
  EXPECT_EQ(inp["sSpoj"].toDouble(), 300);
  EXPECT_EQ(json["Catalogue"].toObject()["ProfilLima"].toString(), "lastin rep 51/150 t = 1,00");

  const auto refused = testing_support::Cli(
      {"calc", "--kind", "1", "--set", "ProfilLima=lastin rep 51/150 t = 1,00"});
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(refused.err, "Katalog ProfilLima ne pripada ovoj vrsti grede.\n");
}

}  // namespace
