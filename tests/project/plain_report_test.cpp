// The report as the report sheet shows it.
#include "project/plain_report.h"

#include <gtest/gtest.h>

#include "core/decimal_separator.h"
#include "project/text_encoding.h"

namespace kambrel {
namespace {

using Lines = std::vector<std::string>;

TEST(PlainReport, HeadingsAreUnderlinedWithRulesAsLongAsTheirText) {
  const Lines plain =
      ReportToPlainLines({"#1 Spregnuta greda POS 1 – čelik-beton", "#2 Reakcije ležajeva",
                          "#3 Presjek u polju", "#1 {eta} i {gamma}{2}", "#2 "});
  const Lines expected = {"SPREGNUTA GREDA POS 1 – ČELIK-BETON",
                          std::string(35, '='),
                          "",
                          "Reakcije ležajeva",
                          std::string(17, '-'),
                          "",
                          "  Presjek u polju",
                          "ETA I GAMA2",
                          "===========",
                          "",
                          "",
                          ""};
  EXPECT_EQ(plain, expected);
  // Characters, not bytes: "Č" and "–" are one character each.
  EXPECT_EQ(Utf8Length(plain[0]), plain[1].size());
}

TEST(PlainReport, TablesPlaceholdersTokensAndOtherLines) {
  const Lines plain =
      ReportToPlainLines({"|Dokaz|{eta} = Ed/Rd|Ocjena", "|Savijanje|0,950|{OK}", "|", "%MOMENT",
                          "%PRESJEK", "%moment", "MEd {<=} MRd   {eta} = 1,200  {NOK}", "", "#1x",
                          "#2", " #3 uvučeno", "UPOZORENJE: {phi} > 3"});
  const Lines expected = {
      "  Dokaz | eta = Ed/Rd | Ocjena", "  Savijanje | 0,950 | ZADOVOLJAVA", "  ",
      "  [slika: Anvelopa momenata savijanja MEd (GSN) - vidi karticu Presjek/Dijagrami]",
      "  [slika: Poprečni presjek - vidi karticu Presjek/Dijagrami]",
      // A placeholder that names no figure takes the title of index -1.
      "  [slika: Plan sprezanja - vidi karticu Presjek/Dijagrami]",
      "MEd <= MRd   eta = 1,200  NE ZADOVOLJAVA", "", "#1x", "#2", " #3 uvučeno",
      "UPOZORENJE: fi > 3"};
  EXPECT_EQ(plain, expected);
}

TEST(PlainReport, TextEndsEveryLineWithANewline) {
  EXPECT_EQ(ReportToPlainText({"#2 Ab", "x", ""}), "\nAb\n--\nx\n\n");
  EXPECT_EQ(ReportToPlainText({}), "");
}

}  // namespace
}  // namespace kambrel
