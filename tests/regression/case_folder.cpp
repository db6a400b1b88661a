/*
 * Reads a case folder into a map from file name to bytes, writes such a map back as the whole
 * folder, and compares a stored map with a fresh one. Differences walks both maps by name and
 * reports each missing, extra or changed file. For a changed file, FirstDifference locates the
 * first differing byte, LineAt cuts out the line around it on each side, and Excerpt clips that
 * line to a readable window.
 */
#include "regression/case_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kambrel::regression {

namespace {

namespace fs = std::filesystem;

// Enough of a line to recognise it; SVG and JSON lines can run to thousands of bytes.
constexpr std::size_t kBefore = 60, kAfter = 100;

// Keeps up to 60 bytes before the column and 100 after it, and marks each cut end with an
// ellipsis; for column 200 this keeps bytes 140 to 299.
std::string Excerpt(const std::string& line, std::size_t column) {
  const std::size_t from = column > kBefore ? column - kBefore : 0;
  std::string s = line.substr(from, column - from + kAfter);
  if (from > 0) s = "…" + s;
  if (column + kAfter < line.size()) s += "…";
  return s;
}

// The line holding byte `at` of `text`, and the column of `at` in it.
std::string LineAt(const std::string& text, std::size_t at, std::size_t& column) {
  // Searching from at-1 puts a newline that sits exactly at `at` on the line it ends, not on the
  // next one.
  const std::size_t start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;  // npos + 1 == 0
  const std::size_t end = text.find('\n', at);
  column = at - start;
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string FirstDifference(const std::string& name, const std::string& expected,
                            const std::string& actual) {
  // The four-iterator form stops at the shorter text, so a prefix shows up as a difference at its
  // end.
  const auto [e, a] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  const std::size_t at = static_cast<std::size_t>(e - expected.begin());
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(expected.begin(), e, '\n'));
  std::size_t column = 0;
  const std::string expectedLine = LineAt(expected, at, column);
  // Both texts agree before `at`, so the same offset and column hold in the output.
  const std::string actualLine = LineAt(actual, at, column);
  std::string s =
      name + ": line " + std::to_string(line) + ", column " + std::to_string(column + 1);
  if (e == expected.end()) s += " (the stored file ends here)";
  if (a == actual.end()) s += " (the output ends here)";
  return s + "\n  stored: " + Excerpt(expectedLine, column) +
         "\n  now:    " + Excerpt(actualLine, column);
}

}  // namespace

CaseFiles ReadCaseFolder(const std::string& folder) {
  CaseFiles files;
  std::error_code ec;
  // The error_code overload yields an empty map for a missing folder instead of throwing.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return files;
}

bool WriteCaseFolder(const std::string& folder, const CaseFiles& files, std::string& error) {
  std::error_code ec;
  // Removing first keeps stale files from surviving next to the new ones.
  fs::remove_all(folder, ec);
  if (!fs::create_directories(folder, ec)) {
    error = folder + ": " + ec.message();
    return false;
  }
  for (const auto& [name, bytes] : files) {
    std::ofstream file(fs::path(folder) / name, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // flush fails as well when the file could not be opened.
    if (!file.flush()) {
      error = folder + "/" + name + ": cannot be written";
      return false;
    }
  }
  return true;
}

std::vector<std::string> Differences(const CaseFiles& expected, const CaseFiles& actual) {
  std::vector<std::string> out;
  for (const auto& [name, bytes] : expected) {
    const auto it = actual.find(name);
    if (it == actual.end())
      out.push_back(name + ": stored, but the tool no longer writes it");
    else if (it->second != bytes)
      out.push_back(FirstDifference(name, bytes, it->second));
  }
  // A second pass catches names that only the run produced.
  for (const auto& [name, bytes] : actual)
    if (!expected.count(name))
      out.push_back(name + ": written by the tool (" + std::to_string(bytes.size()) +
                    " bytes), but not stored");
  return out;
}

}  // namespace kambrel::regression
