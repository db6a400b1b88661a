#include "core/user_text.h"

#include <gtest/gtest.h>

#include "core/report.h"

using namespace kambrel;

namespace {

// UTF-8 of the directional formatting characters (Unicode UAX #9).
constexpr const char* RLE = "\u202B";
constexpr const char* PDF = "\u202C";
constexpr const char* RLO = "\u202E";
constexpr const char* RLI = "\u2067";
constexpr const char* PDI = "\u2069";

std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (auto p : parts) s += p;
  return s;
}

}  // namespace

TEST(UserText, ControlCharactersBecomeBlanks) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"Greda\nPOS 2", "Greda POS 2"},
      {"a\r\nb\tc", "a  b c"},
      {std::string("a\0b", 3), "a b"},
      {"a\x1F\x7F" "b", "a  b"},
      {"a\u0085b\u009Fc", "a b c"},         // C1: next line, application command
      {"a\u2028b\u2029c", "a b c"},         // line and paragraph separator
      {"Strop iznad garaže, os 3", "Strop iznad garaže, os 3"},
      {"\u00A0ćž€\u2030", "\u00A0ćž€\u2030"},  // neighbours of the ranges stay
  };
  for (const auto& c : cases) EXPECT_EQ(OneLineText(c.in), c.out) << c.in;
}

TEST(UserText, OpenDirectionalOverridesAreClosedAtTheEnd) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {Cat({"a", RLO, "bc"}), Cat({"a", RLO, "bc", PDF})},
      {Cat({RLO, "b", PDF, "c"}), Cat({RLO, "b", PDF, "c"})},  // closed already
      // innermost first: the isolate inside the embedding, then the embedding
      {Cat({RLE, "a", RLI, "b"}), Cat({RLE, "a", RLI, "b", PDI, PDF})},
      // a PDI closes the embeddings opened inside its isolate
      {Cat({RLI, RLO, "a", PDI}), Cat({RLI, RLO, "a", PDI})},
      // a PDF does not reach past an open isolate
      {Cat({RLO, RLI, PDF, "a"}), Cat({RLO, RLI, PDF, "a", PDI, PDF})},
      // unmatched closers open nothing
      {Cat({PDF, PDI, "a"}), Cat({PDF, PDI, "a"})},
  };
  for (const auto& c : cases) EXPECT_EQ(OneLineText(c.in), c.out) << c.in;
}

TEST(UserText, BracesReadBackAsTypedNotAsMarkup) {
  for (const std::string title :
       {"Greda {OK} {sigma}", "{NOK}", "{{}", "{eta", "x{", "}{2}{", "{{}{eta}}"}) {
    const std::string markup = ReportText(title);
    EXPECT_EQ(MarkupToPlain(markup), title) << markup;
    EXPECT_EQ(MarkupToPlain(markup + " {eta} {<=} 1"), title + " eta <= 1") << markup;
  }
  EXPECT_EQ(ReportText("Greda\n{OK}"), "Greda {{}OK}");
}
