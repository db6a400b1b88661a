#pragma once
// The stored files of a case (tests/regression/expected/NAME/) and how they
// differ from a run.
#include <string>
#include <vector>

#include "regression/case_run.h"

namespace kambrel::regression {

// Every regular file of the folder, by name; none when there is no folder.
CaseFiles ReadCaseFolder(const std::string& folder);

// Replaces the folder with exactly these files; false with the reason in `error`.
bool WriteCaseFolder(const std::string& folder, const CaseFiles& files, std::string& error);

// One text per file that is missing, extra or different: the file and, for a
// difference, the first differing line of each side around the first differing
// byte. Empty when every byte agrees.
std::vector<std::string> Differences(const CaseFiles& expected, const CaseFiles& actual);

}  // namespace kambrel::regression
