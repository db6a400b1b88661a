#include "document/document_text.h"

#include "core/report.h"
#include "document/utf8.h"

namespace kambrel {

std::string_view SymbolOf(std::string_view name) {
  if (name == "OK" || name == "NOK") return {};
  for (const TMarkupToken& t : MarkupTokens) {
    std::string_view token = t.Token;
    // token is "{" + name + "}"
    if (token.size() == name.size() + 2 && token.substr(1, name.size()) == name) return t.Symbol;
  }
  return {};
}

std::string ToDocumentText(std::string_view line) {
  std::string out;
  out.reserve(line.size() + 16);
  std::size_t i = 0;
  while (i < line.size()) {
    if (line.substr(i).starts_with(kBraceToken)) {
      out += '{';
      i += kBraceToken.size();
      continue;
    }
    if (line[i] == '{') {
      const std::size_t close = line.find('}', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view name = line.substr(i + 1, close - i - 1);
        std::string_view replacement;
        if (name == "OK")
          replacement = "ZADOVOLJAVA";
        else if (name == "NOK")
          replacement = "NE ZADOVOLJAVA";
        else
          replacement = SymbolOf(name);
        if (!replacement.empty()) {
          out += replacement;
          i = close + 1;
          continue;
        }
      }
    }
    out += line[i];
    ++i;
  }
  return out;
}

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t cp = NextCodePoint(text, pos);
    if (cp == kInvalidCodePoint)
      AppendUtf8(out, 0xFFFD);
    else if ((cp >= 0x20 || cp == '\t') && cp != 0xFFFE && cp != 0xFFFF)
      out.append(text.substr(start, pos - start));
  }
  return out;
}

std::vector<std::string> SplitCells(std::string_view row) {
  if (!row.empty() && row.front() == '|') row.remove_prefix(1);
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = row.find('|', start);
    if (bar == std::string_view::npos) {
      cells.emplace_back(row.substr(start));
      return cells;
    }
    cells.emplace_back(row.substr(start, bar - start));
    start = bar + 1;
  }
}

std::string TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace kambrel
