// The floor vibration check on the command line: the switch, its rows, their refusals and
// the echo of the input.
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cli/input_args.h"
#include "support/cli_run.h"

using namespace kambrel;
using kambrel::cli::SetInputField;

namespace {

TEST(VibrationArgs, TheSwitchAndTheRows) {
  TInput in;
  SetDefaults(in, BeamKind::TimberConcrete);
  std::string message;
  ASSERT_TRUE(SetInputField(in, "Vibracije", "1", message)) << message;
  EXPECT_TRUE(in.Vibracije);
  ASSERT_TRUE(SetInputField(in, "Vibracije", "0", message)) << message;
  EXPECT_FALSE(in.Vibracije);
  EXPECT_FALSE(SetInputField(in, "Vibracije", "da", message));

  const struct {
    const char* key;
    const char* text;
    double TInput::*field;
    double value;
  } rows[] = {{"fMin", "4,5", &TInput::fMin, 4.5},   {"psiVib", "0.2", &TInput::psiVib, 0.2},
              {"Bpod", "7,25", &TInput::Bpod, 7.25}, {"zeta", "0,02", &TInput::zeta, 0.02},
              {"aVib", "1", &TInput::aVib, 1},       {"bVib", "120", &TInput::bVib, 120}};
  for (const auto& r : rows) {
    ASSERT_TRUE(SetInputField(in, r.key, r.text, message)) << r.key << ": " << message;
    EXPECT_EQ(in.*r.field, r.value) << r.key;
    EXPECT_FALSE(SetInputField(in, r.key, "pola", message));
    EXPECT_EQ(message, std::string("Neispravan broj: ") + r.key);
  }
}

// A row out of its range is refused only where the check reads it; so is a floor narrower
// than the slab strip of the beam (B = 2000 mm: 2 m).
TEST(VibrationArgs, RefusalsOnlyWhereTheRowsAreRead) {
  const struct {
    std::vector<std::string> args;
    int code;
    const char* err;  // nullptr: calculated (the beam passing or not)
  } cases[] = {
      {{"calc", "--set", "Vibracije=1", "--set", "fMin=0"},
       2,
       "Najmanja vlastita frekvencija fmin [Hz]: upisano 0, dopuštene su samo vrijednosti veće "
       "od 0.\n"},
      {{"calc", "--set", "fMin=0"}, 0, nullptr},
      {{"calc", "--kind", "2", "--set", "Vibracije=1", "--set", "fMin=0"}, 0, nullptr},
      {{"calc", "--kind", "1", "--set", "Vibracije=1", "--set", "psiVib=-0,1"},
       2,
       "Udio promjenjivog opterećenja ψ (vibracije): upisano -0,1, dopušteno od 0 do 1.\n"},
      {{"calc", "--kind", "2", "--set", "Vibracije=1", "--set", "zeta=0,2"},
       2,
       "Prigušenje ζ: upisano 0,2, dopuštene su samo vrijednosti veće od 0 i najviše 0,1.\n"},
      {{"calc", "--kind", "2", "--set", "Vibracije=1", "--set", "B=2000", "--set", "Bpod=1,5"},
       2,
       "Širina poda Bpod [m]: pod je uži od širine ploče B = 2 m.\n"},
      {{"calc", "--kind", "2", "--set", "B=2000", "--set", "Bpod=1,5"}, 0, nullptr},
      {{"calc", "--set", "Vibracije=2"}, 2, "Neispravan cijeli broj: Vibracije\n"},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::Cli(c.args);
    SCOPED_TRACE(c.args.back());
    if (c.err) {
      EXPECT_EQ(run.code, c.code);
      EXPECT_EQ(run.err, c.err);
    } else {
      EXPECT_TRUE(run.code == 0 || run.code == 1) << run.err;
    }
  }
}

// The echo lists the switch and the rows the kind reads only with the check on, so that a
// beam not checked reads as before.
TEST(VibrationArgs, JsonEchoOnlyWithTheCheckOn) {
  const std::vector<const char*> keys = {"Vibracije", "fMin", "psiVib", "Bpod",
                                         "zeta",      "aVib", "bVib"};
  const auto echoed = [&](const std::vector<std::string>& args) {
    std::vector<std::string> all = {"calc", "--format", "json"};
    all.insert(all.end(), args.begin(), args.end());
    const auto run = testing_support::Cli(all);
    EXPECT_TRUE(run.code == 0 || run.code == 1) << run.err;
    const QJsonObject inp =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object()["Inp"].toObject();
    std::vector<std::string> found;
    for (const char* key : keys)
      if (inp.contains(key)) found.emplace_back(key);
    return found;
  };
  using Keys = std::vector<std::string>;
  EXPECT_EQ(echoed({}), Keys{});
  EXPECT_EQ(echoed({"--kind", "2"}), Keys{});
  EXPECT_EQ(echoed({"--set", "Vibracije=1"}), (Keys{"Vibracije", "fMin", "psiVib"}));
  EXPECT_EQ(echoed({"--kind", "1", "--set", "Vibracije=1"}), (Keys{"Vibracije", "fMin", "psiVib"}));
  EXPECT_EQ(echoed({"--kind", "2", "--set", "Vibracije=1"}),
            (Keys{"Vibracije", "psiVib", "Bpod", "zeta", "aVib", "bVib"}));
}

}  // namespace
