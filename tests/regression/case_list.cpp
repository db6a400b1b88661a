#include "regression/case_list.h"

#include <fstream>
#include <set>

namespace kambrel::regression {

namespace {

// Splits at blanks; "..." keeps its blanks (the quotes are dropped).
bool Tokens(const std::string& line, std::vector<std::string>& tokens) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      tokens.push_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    const std::size_t end = line.find_first_of(" \t\r", i);
    tokens.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
    i = end == std::string::npos ? line.size() : end;
  }
  return true;
}

// The name is a folder name and part of a GoogleTest name: letters, digits, '_'.
bool ValidName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

// The kind and each KEY=VALUE go to the command line as they are, so that a
// case can also show how the tool refuses them; only the decimal is required
// to be a separator, because the tool's default is the locale's.
std::string CaseOf(const std::vector<std::string>& t, RegressionCase& c) {
  if (t.size() < 3) return "expected NAME KIND DECIMAL [KEY=VALUE]...";
  if (!ValidName(t[0])) return "the name may hold only letters, digits and '_'";
  if (t[2] != "," && t[2] != ".") return "the decimal must be , or .";
  c.name = t[0];
  c.args = {"--kind", t[1], "--decimal", t[2]};
  for (std::size_t i = 3; i < t.size(); ++i) {
    c.args.push_back("--set");
    c.args.push_back(t[i]);
  }
  return {};
}

}  // namespace

CaseList ReadCaseList(const std::string& path) {
  CaseList list;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    list.errors.push_back(path + ": cannot be read");
    return list;
  }
  std::set<std::string> names;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::string where = "cases.txt:" + std::to_string(number) + ": ";
    std::vector<std::string> tokens;
    if (!Tokens(line, tokens)) {
      list.errors.push_back(where + "unclosed quote");
      continue;
    }
    RegressionCase c;
    if (const std::string error = CaseOf(tokens, c); !error.empty()) {
      list.errors.push_back(where + error);
      continue;
    }
    if (!names.insert(c.name).second) {
      list.errors.push_back(where + "the name " + c.name + " is used twice");
      continue;
    }
    list.cases.push_back(std::move(c));
  }
  return list;
}

std::string CorpusFolder() { return std::string(KAMBREL_SOURCE_DIR) + "/tests/regression"; }

const CaseList& Corpus() {
  static const CaseList list = ReadCaseList(CorpusFolder() + "/cases.txt");
  return list;
}

}  // namespace kambrel::regression
