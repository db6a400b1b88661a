// The profile-file module: name matching, what a write keeps, encodings and the atomic save.
#include "project/ini_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

#include "support/temp_dir.h"
#include "project/text_encoding.h"

namespace kambrel {
namespace {

namespace fs = std::filesystem;

TIniFile Lines(std::vector<std::string> lines) { return TIniFile{std::move(lines)}; }

using testing_support::ReadBytes;
using testing_support::WriteBytes;

class TempDir : public ::testing::Test {
 protected:
  const testing_support::TTempDir temp_{"kambrel_ini"};
  const fs::path dir_ = temp_.Path();
};

TEST(IniRead, NamesMatchWithoutCaseAndTheFirstOccurrenceCounts) {
  const TIniFile ini = Lines({"; Tip=9 in a comment", "[Drugo]", "Tip=8", "[ULAZ]", "  tip  =  1  ",
                              "TIP=2", "Naziv=\"  razmaci  \"", "Q='navodnici'",
                              "Prazno=", "[ulaz]", "Tip=3", "bez znaka jednakosti"});
  EXPECT_EQ(IniRead(ini, "Ulaz", "Tip"), "1");
  EXPECT_EQ(IniRead(ini, "Drugo", "TIP"), "8");
  EXPECT_EQ(IniRead(ini, "Ulaz", "Naziv"), "  razmaci  ");
  EXPECT_EQ(IniRead(ini, "Ulaz", "q"), "navodnici");
  EXPECT_EQ(IniRead(ini, "Ulaz", "Prazno"), "");
  EXPECT_EQ(IniRead(ini, "Ulaz", "Nema"), std::nullopt);
  EXPECT_EQ(IniRead(ini, "Nema", "Tip"), std::nullopt);
  // A key line before any section header belongs to no section.
  EXPECT_EQ(IniRead(Lines({"Tip=1", "[Ulaz]"}), "Ulaz", "Tip"), std::nullopt);
}

TEST(IniRead, NonAsciiNamesMatchThroughTheirUpperCase) {
  const TIniFile ini = Lines({"[Čelik]", "Šipke=4"});
  EXPECT_EQ(IniRead(ini, "čelik", "šIPKE"), "4");
}

TEST(IniWrite, ChangesOnlyItsKeyAndKeepsEveryOtherLineInOrder) {
  TIniFile ini = Lines({"; program drugog autora", "[Drugo]", "Tip=8", "", "[ulaz]", "# komentar",
                        "TIP = 0", "Strani=da", "", "", "[Zadnje]", "x=1"});
  IniWrite(ini, "Ulaz", "Tip", "2");
  IniWrite(ini, "Ulaz", "Naziv", "POS 1");
  IniWrite(ini, "Novo", "a", "b");
  const std::vector<std::string> expected = {"; program drugog autora",
                                             "[Drugo]",
                                             "Tip=8",
                                             "",
                                             "[ulaz]",
                                             "# komentar",
                                             "TIP=2",
                                             "Strani=da",
                                             "Naziv=POS 1",
                                             "",
                                             "",
                                             "[Zadnje]",
                                             "x=1",
                                             "",
                                             "[Novo]",
                                             "a=b"};
  EXPECT_EQ(ini.Lines, expected);
}

TEST(IniWrite, ValuesThatWouldReadBackDifferentlyAreQuotedAndLineBreaksBecomeBlanks) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"  POS 1 ", "  POS 1 "},
                                                                  {"\"citat\"", "\"citat\""},
                                                                  {"'a'", "'a'"},
                                                                  {"a\"b", "a\"b"},
                                                                  {"\"", "\""},
                                                                  {"red1\r\nred2", "red1  red2"},
                                                                  {"", ""}};
  for (const auto& [written, read] : cases) {
    TIniFile ini;
    IniWrite(ini, "Ulaz", "Naziv", written);
    // A line break must not split the value into a second line that could pose as a key.
    EXPECT_EQ(ini.Lines.size(), 2u) << written;
    const TIniFile again = ParseIniText(IniFileBytes(ini));
    EXPECT_EQ(IniRead(again, "Ulaz", "Naziv"), read) << written;
  }
}

TEST(IniText, LineEndsAndByteOrderMark) {
  const TIniFile ini = ParseIniText("\xEF\xBB\xBF[Ulaz]\r\nA=1\nB=2\rC=3\r\n\r\nD=4");
  const std::vector<std::string> expected = {"[Ulaz]", "A=1", "B=2", "C=3", "", "D=4"};
  EXPECT_EQ(ini.Lines, expected);
  EXPECT_EQ(IniFileBytes(Lines({"[Ulaz]", "A=1"})), "[Ulaz]\r\nA=1\r\n");
}

TEST(IniText, WritesCodePage1250UnlessATextDoesNotFitThenUtf8) {
  EXPECT_EQ(IniFileBytes(Lines({"Naziv=čćđšž ČĆĐŠŽ €–"})),
            "Naziv=\xE8\xE6\xF0\x9A\x9E \xC8\xC6\xD0\x8A\x8E \x80\x96\r\n");
  // "→" and "η" have no place in code page 1250: the whole file is UTF-8,
  // marked as such.
  EXPECT_EQ(IniFileBytes(Lines({"A=č", "B=→ η"})),
            "\xEF\xBB\xBF"
            "A=č\r\nB=→ η\r\n");
}

TEST(IniText, ReadsUtf8AndTakesInvalidUtf8AsCodePage1250) {
  EXPECT_EQ(ParseIniText("N=\xC4\x8D").Lines[0], "N=č");        // UTF-8
  EXPECT_EQ(ParseIniText("N=\xE8").Lines[0], "N=č");            // code page 1250
  EXPECT_EQ(ParseIniText("N=\xC4\x8D\xE8").Lines[0], "N=ÄŤč");  // mixed: the whole file is 1250
  // Overlong forms and surrogates are no valid UTF-8.
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));
  EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));
}

// Code page 1250 letters whose bytes happen to be valid UTF-8 of characters
// the code page does not have: read as code page 1250.
TEST(IniText, CodePage1250ThatLooksLikeUtf8IsReadAsCodePage1250) {
  const struct {
    const char* bytes;
    const char* meant;
  } cases[] = {
      {"N=\xE8\x9A\x9E", "N=čšž"},  // UTF-8 would give U+869E, a CJK character
      {"N=\xD0\x9E", "N=Đž"},       // UTF-8 would give U+041E, Cyrillic
      {"Naziv=Greda \xC8\x96"
       "2",
       "Naziv=Greda Č–2"},  // U+0216 and "2"
  };
  for (const auto& c : cases) EXPECT_EQ(ParseIniText(c.bytes).Lines[0], c.meant) << c.meant;
}

TEST(IniText, Utf8WithAndWithoutMarkReadsAsUtf8) {
  const std::string letters = "N=čćžšđ ČĆŽŠĐ";
  EXPECT_EQ(ParseIniText(letters).Lines[0], letters);
  EXPECT_EQ(ParseIniText("\xEF\xBB\xBF" + letters).Lines[0], letters);
  // Behind a mark, characters outside code page 1250 read as they are.
  EXPECT_EQ(ParseIniText("\xEF\xBB\xBFN=Ω η").Lines[0], "N=Ω η");
}

TEST(IniText, TitlesSurviveWriteAndReadBack) {
  for (const std::string title : {"Greda Č–2", "Greda Ω–2 čšž"}) {
    const std::string bytes = IniFileBytes(Lines({"[Ulaz]", "Naziv=" + title}));
    EXPECT_EQ(IniRead(ParseIniText(bytes), "Ulaz", "Naziv"), title);
  }
  // Written a second time, the 1250 file stays 1250 (the damage does not spread).
  const std::string bytes = IniFileBytes(Lines({"Naziv=Greda Č–2"}));
  EXPECT_EQ(IniFileBytes(ParseIniText(bytes)), bytes);
  EXPECT_EQ(bytes,
            "Naziv=Greda \xC8\x96"
            "2\r\n");
}

TEST(TextEncoding, EveryByteOfCodePage1250SurvivesTheWayThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = Cp1250ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8Length(utf8), 256u);
  std::string back;
  ASSERT_TRUE(Utf8ToCp1250(utf8, back));
  EXPECT_EQ(back, all);
}

TEST(TextEncoding, UpperCaseOfCroatianAndGreekLetters) {
  EXPECT_EQ(Utf8ToUpper("Proračun čćđšž ÿ ßeta η ς"), "PRORAČUN ČĆĐŠŽ Ÿ ßETA Η Σ");
  EXPECT_EQ(Utf8ToUpper("ĺľňŕ"), "ĹĽŇŔ");
  EXPECT_EQ(Utf8ToUpper("\xE8x"), "\xE8X");  // invalid UTF-8 passes through
}

TEST_F(TempDir, ReadMissingFileIsEmptyOnlyWhenAsked) {
  TIniFile ini = Lines({"x"});
  std::string error;
  EXPECT_TRUE(ReadIniFile((dir_ / "nema.kmb").string(), ini, true, error));
  EXPECT_TRUE(ini.Lines.empty());
  EXPECT_FALSE(ReadIniFile((dir_ / "nema.kmb").string(), ini, false, error));
  EXPECT_NE(error.find("nema.kmb"), std::string::npos);
  error.clear();
  EXPECT_FALSE(ReadIniFile(dir_.string(), ini, true, error));  // a folder
  EXPECT_FALSE(error.empty());
}

TEST_F(TempDir, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
  const fs::path file = dir_ / "a.kmb";
  WriteBytes(file, "staro");
  ::chmod(file.c_str(), 0640);
  std::string error;
  ASSERT_TRUE(WriteIniFile(file.string(), Lines({"[Ulaz]", "Naziv=č"}), error)) << error;
  EXPECT_EQ(ReadBytes(file), "[Ulaz]\r\nNaziv=\xE8\r\n");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(TempDir, SaveThroughASymbolicLinkWritesTheFileItPointsTo) {
  const fs::path file = dir_ / "pravi.kmb", link = dir_ / "veza.kmb";
  WriteBytes(file, "[Ulaz]\r\n");
  fs::create_symlink(file, link);
  std::string error;
  ASSERT_TRUE(WriteIniFile(link.string(), Lines({"[Ulaz]", "Tip=1"}), error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(file), "[Ulaz]\r\nTip=1\r\n");
}

TEST_F(TempDir, AFailedSaveReportsItAndLeavesNoTemporaryFile) {
  std::string error;
  EXPECT_FALSE(WriteIniFile((dir_ / "nema" / "a.kmb").string(), Lines({"x=1"}), error));
  EXPECT_NE(error.find("ne može se zapisati"), std::string::npos) << error;
  // A folder in the way of the rename: the folder stays, the temporary file goes.
  fs::create_directory(dir_ / "mapa.kmb");
  error.clear();
  EXPECT_FALSE(WriteIniFile((dir_ / "mapa.kmb").string(), Lines({"x=1"}), error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(dir_ / "mapa.kmb"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace kambrel
