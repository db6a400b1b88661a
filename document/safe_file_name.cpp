#include "document/safe_file_name.h"

#include "document/utf8.h"

namespace kambrel {

namespace {

constexpr std::size_t kMaxStemBytes = 120;

bool Refused(char32_t cp) {
  if (cp == kInvalidCodePoint) return true;
  if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;  // C0, DEL, C1
  switch (cp) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|': return true;
    default: break;
  }
  // Direction marks and embeddings: they could show a name other than the real one.
  return cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

std::string TrimBlanksAndDots(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" .");
  if (first == std::string::npos) return {};
  const std::size_t last = s.find_last_not_of(" .");
  return s.substr(first, last - first + 1);
}

}  // namespace

std::string SafeFileName(std::string_view naziv, std::string_view extension) {
  std::string stem;
  std::size_t pos = 0;
  while (pos < naziv.size()) {
    const std::size_t start = pos;
    const char32_t cp = NextCodePoint(naziv, pos);
    const std::size_t length = Refused(cp) ? 1 : pos - start;
    if (stem.size() + length > kMaxStemBytes) break;
    if (Refused(cp))
      stem += '_';
    else
      stem.append(naziv.substr(start, length));
  }
  stem = TrimBlanksAndDots(stem);
  if (!stem.empty() && stem.front() == '-') stem.front() = '_';
  if (stem.find_first_not_of('_') == std::string::npos) stem = "Kambrel";
  stem.append(extension);
  return stem;
}

}  // namespace kambrel
