// The sample project files load and calculate.
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "calc/driver.h"
#include "core/decimal_separator.h"
#include "core/report.h"
#include "project/project_file.h"

namespace kambrel {
namespace {

namespace fs = std::filesystem;

enum class Verdict { Satisfied, Fails, Either };

struct TExample {
  const char* file;
  int tip;
  bool defaults;  // exactly the defaults of its kind
  Verdict verdict;
};

const TExample kExamples[] = {
    {"celik-beton.kmb", 0, true, Verdict::Either},
    {"beton-beton.kmb", 1, true, Verdict::Either},
    {"drvo-beton.kmb", 2, true, Verdict::Either},
    {"celik-beton-upeti-kraj.kmb", 0, false, Verdict::Satisfied},
    {"celik-beton-nezadovoljava.kmb", 0, false, Verdict::Fails},
    {"beton-beton-prosta-greda.kmb", 1, false, Verdict::Satisfied},
};

fs::path ExamplesDir() { return fs::path(KAMBREL_SOURCE_DIR) / "examples"; }

TEST(Examples, EveryFileIsListedHere) {
  std::set<std::string> onDisk, listed;
  for (const auto& e : fs::directory_iterator(ExamplesDir()))
    if (e.path().extension() == ".kmb") onDisk.insert(e.path().filename().string());
  for (const auto& ex : kExamples) listed.insert(ex.file);
  EXPECT_EQ(onDisk, listed);
}

TEST(Examples, EachLoadsAndCalculates) {
  for (char sep : {',', '.'}) {
    SetDecimalSeparator(sep);
    for (const auto& ex : kExamples) {
      SCOPED_TRACE(ex.file);
      // Loaded onto the defaults of another kind, so that every key must come from the file.
      TInput input;
      SetDefaults(input, kBeamKinds[ex.tip == 2 ? 0 : 2]);
      std::string error;
      ASSERT_TRUE(LoadProjectFile((ExamplesDir() / ex.file).string(), input, error)) << error;
      EXPECT_EQ(KindNumber(input.Kind), ex.tip);
      if (ex.defaults) {
        TInput defaults;
        SetDefaults(defaults, kBeamKinds[ex.tip]);
        EXPECT_TRUE(input == defaults);
      }
      TResults results;
      std::vector<std::string> lines;
      RunCalculation(input, results, lines);
      ASSERT_TRUE(results.Ok) << results.Msg;
      if (ex.verdict == Verdict::Fails) {
        EXPECT_GT(results.EtaMax, kEtaLimit);
      } else if (ex.verdict == Verdict::Satisfied) {
        EXPECT_LE(results.EtaMax, kEtaLimit);
      }
    }
  }
  SetDecimalSeparator(',');
}

TEST(Examples, TheClampedEndAndTheOverloadAreWhatTheirNamesSay) {
  SetDecimalSeparator(',');
  TInput clamped, overloaded;
  SetDefaults(clamped, BeamKind::SteelConcrete);
  SetDefaults(overloaded, BeamKind::SteelConcrete);
  std::string error;
  ASSERT_TRUE(
      LoadProjectFile((ExamplesDir() / "celik-beton-upeti-kraj.kmb").string(), clamped, error));
  ASSERT_TRUE(LoadProjectFile((ExamplesDir() / "celik-beton-nezadovoljava.kmb").string(),
                              overloaded, error));
  EXPECT_TRUE(clamped.ClampL);
  EXPECT_FALSE(clamped.ClampR);
  EXPECT_EQ(clamped.Rasponi, (TDoubleArr{10, 12}));
  EXPECT_EQ(clamped.Naziv, "Nosač s upetim lijevim krajem POS 2");
  EXPECT_DOUBLE_EQ(overloaded.q, 40);
}

}  // namespace
}  // namespace kambrel
