// The regression corpus: every case of cases.txt runs through kambrel-cli's
// entry point and each of its files must equal the stored one byte for byte.
// With KAMBREL_REGENERATE=1 the cases write their files instead
// (tools/regen_regression.sh), so the stored corpus is what this test compares.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

#include "regression/case_folder.h"
#include "regression/case_list.h"
#include "regression/case_run.h"

namespace kambrel::regression {

// The case's name and arguments in a failure's title, not the bytes of the record.
void PrintTo(const RegressionCase& c, std::ostream* os) {
  *os << c.name << ':';
  for (const std::string& a : c.args) *os << ' ' << a;
}

}  // namespace kambrel::regression

using namespace kambrel::regression;

namespace {

bool Regenerating() {
  const char* v = std::getenv("KAMBREL_REGENERATE");
  return v && std::string(v) == "1";
}

std::string ExpectedFolder() { return CorpusFolder() + "/expected"; }

class Beam : public ::testing::TestWithParam<RegressionCase> {};

TEST_P(Beam, MatchesTheStoredFiles) {
  const RegressionCase& c = GetParam();
  const std::string folder = ExpectedFolder() + "/" + c.name;
  const CaseFiles actual = RunCase(c);
  if (Regenerating()) {
    std::string error;
    ASSERT_TRUE(WriteCaseFolder(folder, actual, error)) << error;
    return;
  }
  const CaseFiles expected = ReadCaseFolder(folder);
  ASSERT_FALSE(expected.empty()) << "case " << c.name << ": nothing stored in " << folder
                                 << " (tools/regen_regression.sh writes it)";
  for (const std::string& d : Differences(expected, actual))
    ADD_FAILURE() << "case " << c.name << ", " << d;
}

std::string CaseName(const ::testing::TestParamInfo<RegressionCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, Beam, ::testing::ValuesIn(Corpus().cases), CaseName);

TEST(CorpusFile, EveryLineIsACase) {
  for (const std::string& e : Corpus().errors) ADD_FAILURE() << e;
}

// A case removed from cases.txt must take its stored files with it, or the
// corpus would keep pinning output that nothing checks.
TEST(CorpusFile, EveryStoredFolderHasItsCase) {
  if (Regenerating()) GTEST_SKIP() << "the folders are being written";
  std::set<std::string> names;
  for (const RegressionCase& c : Corpus().cases) names.insert(c.name);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(ExpectedFolder(), ec))
    EXPECT_TRUE(names.count(entry.path().filename().string()))
        << entry.path().filename().string() << " is stored but not in cases.txt";
}

}  // namespace
