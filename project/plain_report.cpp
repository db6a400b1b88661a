#include "project/plain_report.h"

#include <string_view>

#include "core/report.h"
#include "draw/frame.h"
#include "project/text_encoding.h"

namespace kambrel {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// A rule under a heading, as many characters long as the heading.
std::string Rule(char c, std::string_view heading) { return std::string(Utf8Length(heading), c); }

void AppendPlain(const std::string& markup, std::vector<std::string>& out) {
  const std::string line = MarkupToPlain(markup);
  const std::string_view rest = std::string_view(line).substr(line.size() < 3 ? line.size() : 3);
  if (StartsWith(line, "#1 ")) {
    std::string upper = Utf8ToUpper(rest);
    std::string rule = Rule('=', upper);
    out.push_back(std::move(upper));
    out.push_back(std::move(rule));
  } else if (StartsWith(line, "#2 ")) {
    out.emplace_back();
    out.emplace_back(rest);
    out.push_back(Rule('-', rest));
  } else if (StartsWith(line, "#3 ")) {
    out.emplace_back();
    out.push_back("  " + std::string(rest));
  } else if (StartsWith(line, "%")) {
    out.push_back("  [slika: " + FigureTitle(FigureIndex(line)) +
                  " - vidi karticu Presjek/Dijagrami]");
  } else if (StartsWith(line, "|")) {
    std::string row = "  ";
    for (char c : std::string_view(line).substr(1)) {
      if (c == '|')
        row += " | ";
      else
        row.push_back(c);
    }
    out.push_back(std::move(row));
  } else {
    out.push_back(line);
  }
}

}  // namespace

std::vector<std::string> ReportToPlainLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  out.reserve(lines.size() + lines.size() / 4);
  for (const auto& l : lines) AppendPlain(l, out);
  return out;
}

std::string ReportToPlainText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : ReportToPlainLines(lines)) {
    text += l;
    text += '\n';
  }
  return text;
}

}  // namespace kambrel
