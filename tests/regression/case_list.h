#pragma once
// The cases of the regression corpus, read from tests/regression/cases.txt.
#include <string>
#include <vector>

namespace kambrel::regression {

// One beam: the arguments that every command of the case shares
// ("--kind K --decimal D --set KEY=VALUE ...").
struct RegressionCase {
  std::string name;
  std::vector<std::string> args;
};

struct CaseList {
  std::vector<RegressionCase> cases;
  std::vector<std::string> errors;  // "cases.txt:LINE: what is wrong"
};

// A line is "NAME KIND DECIMAL [KEY=VALUE]...", tokens split at blanks; a token
// holding blanks is written in double quotes. Blank lines and lines starting
// with '#' are skipped. A malformed line is left out and named in `errors`.
CaseList ReadCaseList(const std::string& path);

// The cases of the source tree's cases.txt, read once.
const CaseList& Corpus();

// The source tree's tests/regression folder.
std::string CorpusFolder();

}  // namespace kambrel::regression
