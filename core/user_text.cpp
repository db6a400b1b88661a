#include "core/user_text.h"

#include <vector>

#include "core/report.h"

namespace kambrel {

namespace {

// The UTF-8 bytes of the characters that concern the layout and the direction.
// Unicode Bidirectional Algorithm (UAX #9): LRE, RLE, LRO, RLO open an
// embedding that PDF closes; LRI, RLI, FSI open an isolate that PDI closes.
constexpr std::string_view kPdf = "\xE2\x80\xAC";  // U+202C
constexpr std::string_view kPdi = "\xE2\x81\xA9";  // U+2069

enum class TBidiOpen { Embedding, Isolate };

bool IsC1Control(std::string_view text, std::size_t i) {
  return i + 1 < text.size() && static_cast<unsigned char>(text[i]) == 0xC2 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80;
}

// The last byte of a three-byte sequence E2 80 xx or E2 81 xx, or 0.
unsigned char GeneralPunctuation(std::string_view text, std::size_t i, unsigned char second) {
  if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xE2 ||
      static_cast<unsigned char>(text[i + 1]) != second)
    return 0;
  return static_cast<unsigned char>(text[i + 2]);
}

// A PDF closes the innermost embedding, but never past an open isolate; a
// PDI closes its isolate and every embedding opened inside it. Unmatched
// closers change nothing and are kept.
void Close(std::vector<TBidiOpen>& open, TBidiOpen kind) {
  if (kind == TBidiOpen::Embedding) {
    if (!open.empty() && open.back() == TBidiOpen::Embedding) open.pop_back();
    return;
  }
  for (std::size_t k = open.size(); k-- > 0;)
    if (open[k] == TBidiOpen::Isolate) {
      open.resize(k);
      return;
    }
}

}  // namespace

std::string OneLineText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::vector<TBidiOpen> open;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      out += ' ';
      ++i;
      continue;
    }
    if (IsC1Control(text, i)) {
      out += ' ';
      i += 2;
      continue;
    }
    const unsigned char p80 = GeneralPunctuation(text, i, 0x80);
    const unsigned char p81 = GeneralPunctuation(text, i, 0x81);
    if (p80 == 0xA8 || p80 == 0xA9) {  // line and paragraph separator
      out += ' ';
      i += 3;
      continue;
    }
    if ((p80 >= 0xAA && p80 <= 0xAE && p80 != 0xAC))
      open.push_back(TBidiOpen::Embedding);
    else if (p80 == 0xAC)
      Close(open, TBidiOpen::Embedding);
    else if (p81 >= 0xA6 && p81 <= 0xA8)
      open.push_back(TBidiOpen::Isolate);
    else if (p81 == 0xA9)
      Close(open, TBidiOpen::Isolate);
    out += text[i];
    ++i;
  }
  for (std::size_t k = open.size(); k-- > 0;)
    out += open[k] == TBidiOpen::Embedding ? kPdf : kPdi;
  return out;
}

std::string ReportText(std::string_view text) { return EscapeMarkup(OneLineText(text)); }

}  // namespace kambrel
