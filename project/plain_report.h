#pragma once
// The report as the window's report sheet shows it: plain text, headings
// underlined, tables with spaced bars, pictures named by their titles.
#include <string>
#include <vector>

namespace kambrel {

// One or more plain lines per report line, in order.
std::vector<std::string> ReportToPlainLines(const std::vector<std::string>& lines);

// The plain lines, each ended by "\n".
std::string ReportToPlainText(const std::vector<std::string>& lines);

}  // namespace kambrel
