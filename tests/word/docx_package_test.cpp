// The package around the body: styles, page set-up, properties, and how
// failures leave the file system.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>

#include "core/decimal_separator.h"
#include "document/numbered_file_name.h"
#include "docx_test_support.h"
#include "word/docx_report.h"

namespace kambrel {
namespace {

namespace fs = std::filesystem;

class DocxPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator(',');
    results.Ok = true;
    results.Inp.Naziv = "Pozicija <101> & \"Krov\"";
  }
  bool Write(const fs::path& path, const FigurePngFn& png) {
    return WriteReportDocx(path, lines, results, png, "1.1.2025.", error);
  }
  std::vector<std::string> FilesIn(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
      names.push_back(e.path().filename().string());
    return names;
  }

  test::TTempDir dir;
  TResults results;
  std::vector<std::string> lines = {"#1 PRORAČUN", "%PRESJEK", "|a|b", "", "tekst"};
  test::TFigureStub figures;
  std::string error;
};

TEST_F(DocxPackage, HoldsEveryPartWordNeeds) {
  const fs::path path = dir / "r.docx";
  ASSERT_TRUE(Write(path, std::ref(figures))) << error;
  EXPECT_TRUE(error.empty());
  const auto names = test::ZipEntryNames(path);
  for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                           "word/_rels/document.xml.rels", "word/styles.xml", "word/settings.xml",
                           "docProps/core.xml", "docProps/app.xml", "word/media/slika1.png"})
    EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << part;
  const std::string types = test::ReadZipEntry(path, "[Content_Types].xml");
  EXPECT_NE(types.find("Extension=\"png\" ContentType=\"image/png\""), std::string::npos);
  EXPECT_NE(types.find("PartName=\"/word/document.xml\""), std::string::npos);
  const std::string rels = test::ReadZipEntry(path, "_rels/.rels");
  EXPECT_NE(rels.find("Target=\"word/document.xml\""), std::string::npos);
}

// The relationship of document.xml whose type ends in "/" + type: {Id, Target}.
std::pair<std::string, std::string> RelationshipOfType(const std::string& rels,
                                                       const std::string& type) {
  const std::size_t at = rels.find("relationships/" + type + "\"");
  if (at == std::string::npos) return {};
  const std::size_t start = rels.rfind("<Relationship ", at);
  return {test::AttributeAfter(rels, "<Relationship ", "Id", start),
          test::AttributeAfter(rels, "<Relationship ", "Target", start)};
}

TEST_F(DocxPackage, EveryPageHasTheTitleHeaderAndANumberedFooter) {
  const fs::path path = dir / "r.docx";
  ASSERT_TRUE(Write(path, std::ref(figures))) << error;
  const std::string rels = test::ReadZipEntry(path, "word/_rels/document.xml.rels");
  const std::string types = test::ReadZipEntry(path, "[Content_Types].xml");
  const std::string doc = test::ReadZipEntry(path, "word/document.xml");
  const std::size_t section = doc.find("<w:sectPr>");
  ASSERT_NE(section, std::string::npos);
  std::string parts[2];
  const char* kinds[2] = {"header", "footer"};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(kinds[k]);
    const auto [id, target] = RelationshipOfType(rels, kinds[k]);
    ASSERT_FALSE(id.empty());
    // The section refers to the part for every page, the part is there, and
    // its content type is declared.
    const std::string reference = std::string("<w:") + kinds[k] + "Reference ";
    EXPECT_EQ(test::AttributeAfter(doc, reference, "r:id", section), id);
    EXPECT_EQ(test::AttributeAfter(doc, reference, "w:type", section), "default");
    bool found = false;
    parts[k] = test::ReadZipEntry(path, "word/" + target, &found);
    EXPECT_TRUE(found);
    EXPECT_NE(
        types.find(
            "PartName=\"/word/" + target +
            "\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml." +
            kinds[k] + "+xml\""),
        std::string::npos);
  }
  // The header: the title on the left, "Kambrel" at a right tab stop at the
  // text column's edge, 8 pt, ruled underneath.
  const std::string& header = parts[0];
  const auto header1 = test::Paragraphs(header);
  ASSERT_EQ(header1.size(), 1u);
  EXPECT_EQ(header1[0].Text, "Pozicija <101> & \"Krov\"\tKambrel");
  EXPECT_EQ(header1[0].HalfPoints(), 16);
  EXPECT_EQ(test::AttributeAfter(header, "<w:tab ", "w:val"), "right");
  EXPECT_EQ(test::AttributeAfter(header, "<w:tab ", "w:pos"),
            std::to_string(std::lround(17.0 / 2.54 * 1440)));
  EXPECT_EQ(test::AttributeAfter(header, "<w:bottom ", "w:val"), "single");
  // The footer: "Stranica {PAGE} od {NUMPAGES}", centred, 8 pt.
  const std::string& footer = parts[1];
  const auto footer1 = test::Paragraphs(footer);
  ASSERT_EQ(footer1.size(), 1u);
  EXPECT_TRUE(footer1[0].Centred());
  EXPECT_EQ(footer1[0].HalfPoints(), 16);
  const std::size_t page = footer.find("<w:instrText xml:space=\"preserve\"> PAGE </w:instrText>");
  const std::size_t pages =
      footer.find("<w:instrText xml:space=\"preserve\"> NUMPAGES </w:instrText>");
  ASSERT_NE(page, std::string::npos);
  ASSERT_NE(pages, std::string::npos);
  EXPECT_LT(footer.find(">Stranica <"), page);
  EXPECT_LT(page, footer.find("> od <"));
  EXPECT_LT(footer.find("> od <"), pages);
  // Each field opens, separates its shown value and closes.
  EXPECT_EQ(test::CountOf(footer, "w:fldCharType=\"begin\""), 2);
  EXPECT_EQ(test::CountOf(footer, "w:fldCharType=\"separate\""), 2);
  EXPECT_EQ(test::CountOf(footer, "w:fldCharType=\"end\""), 2);
}

TEST_F(DocxPackage, TitlePropertyIsTheNaziv) {
  const fs::path path = dir / "r.docx";
  ASSERT_TRUE(Write(path, std::ref(figures))) << error;
  const std::string core = test::ReadZipEntry(path, "docProps/core.xml");
  EXPECT_NE(core.find("<dc:title>Pozicija &lt;101&gt; &amp; &quot;Krov&quot;</dc:title>"),
            std::string::npos)
      << core;
}

TEST_F(DocxPackage, A4WithTheReportsMarginsAndNormalArial10) {
  const fs::path path = dir / "r.docx";
  ASSERT_TRUE(Write(path, std::ref(figures))) << error;
  const std::string doc = test::ReadZipEntry(path, "word/document.xml");
  const auto twips = [](double cm) { return std::to_string(std::lround(cm / 2.54 * 1440)); };
  EXPECT_EQ(test::AttributeAfter(doc, "<w:pgSz ", "w:w"), twips(21.0));
  EXPECT_EQ(test::AttributeAfter(doc, "<w:pgSz ", "w:h"), twips(29.7));
  EXPECT_EQ(test::AttributeAfter(doc, "<w:pgMar ", "w:top"), twips(2.0));
  EXPECT_EQ(test::AttributeAfter(doc, "<w:pgMar ", "w:bottom"), twips(2.0));
  EXPECT_EQ(test::AttributeAfter(doc, "<w:pgMar ", "w:left"), twips(2.2));
  EXPECT_EQ(test::AttributeAfter(doc, "<w:pgMar ", "w:right"), twips(1.8));

  const std::string styles = test::ReadZipEntry(path, "word/styles.xml");
  const std::size_t normal = styles.find("w:styleId=\"Normal\"");
  ASSERT_NE(normal, std::string::npos);
  const std::string normalStyle = styles.substr(normal, styles.find("</w:style>", normal) - normal);
  EXPECT_EQ(test::AttributeAfter(normalStyle, "<w:rFonts ", "w:ascii"), "Arial");
  EXPECT_EQ(test::AttributeAfter(normalStyle, "<w:sz ", "w:val"), "20");         // 10 pt
  EXPECT_EQ(test::AttributeAfter(normalStyle, "<w:spacing ", "w:after"), "60");  // 3 pt
  for (int level : {1, 2, 3}) {
    const std::string id = "w:styleId=\"Heading" + std::to_string(level) + "\"";
    const std::size_t at = styles.find(id);
    ASSERT_NE(at, std::string::npos) << id;
    // The built-in name, which Word recognises in every language.
    EXPECT_EQ(test::AttributeAfter(styles, "<w:name ", "w:val", at),
              "heading " + std::to_string(level));
    EXPECT_EQ(test::AttributeAfter(styles, "<w:outlineLvl ", "w:val", at),
              std::to_string(level - 1));
  }
}

TEST_F(DocxPackage, NoResultsNoFile) {
  results.Ok = false;
  const fs::path path = dir / "r.docx";
  EXPECT_FALSE(Write(path, std::ref(figures)));
  EXPECT_EQ(error, "Najprije pokrenite proračun.");
  EXPECT_TRUE(figures.Requested.empty());
  EXPECT_TRUE(FilesIn(dir.Path()).empty());
}

TEST_F(DocxPackage, AFigureThatFailsLeavesNoFileAndKeepsAnOldOne) {
  const fs::path path = dir / "r.docx";
  { std::ofstream(path) << "stari"; }
  const FigurePngFn failing = [](int) -> std::string { throw std::runtime_error("kvar crtanja"); };
  EXPECT_FALSE(Write(path, failing));
  EXPECT_NE(error.find("Poprečni presjek"), std::string::npos) << error;
  EXPECT_NE(error.find("kvar crtanja"), std::string::npos) << error;
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"r.docx"});
  std::ifstream in(path);
  std::string content;
  in >> content;
  EXPECT_EQ(content, "stari");
}

TEST_F(DocxPackage, BytesThatAreNoPngAreRefused) {
  const fs::path path = dir / "r.docx";
  EXPECT_FALSE(Write(path, [](int) { return std::string("GIF89a..."); }));
  EXPECT_NE(error.find("PNG"), std::string::npos) << error;
  EXPECT_FALSE(Write(path, [](int) { return std::string(); }));
  EXPECT_FALSE(Write(path, FigurePngFn()));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(FilesIn(dir.Path()).empty());
}

TEST_F(DocxPackage, UnwritablePlaceIsReportedWithItsPath) {
  const fs::path missing = dir / "nema" / "r.docx";
  EXPECT_FALSE(Write(missing, std::ref(figures)));
  EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
  // A folder in the way: the rename fails and the temporary file goes away.
  fs::create_directory(dir / "mapa.docx");
  EXPECT_FALSE(Write(dir / "mapa.docx", std::ref(figures)));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"mapa.docx"});
}

TEST_F(DocxPackage, RewritingReplacesTheWholeFile) {
  const fs::path path = dir / "r.docx";
  ASSERT_TRUE(Write(path, std::ref(figures))) << error;
  lines = {"samo jedna linija"};
  ASSERT_TRUE(Write(path, std::ref(figures))) << error;
  const auto body = test::BodyParagraphs(test::ReadZipEntry(path, "word/document.xml"));
  ASSERT_EQ(body.size(), 2u);
  EXPECT_EQ(body[0].Text, "samo jedna linija");
  EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"r.docx"});
}

TEST_F(DocxPackage, NewExportsNeverReplaceAnEarlierOne) {
  results.Inp.Naziv = "Greda: POS 1";
  const auto exportOnce = [&] {
    std::string path;
    EXPECT_TRUE(WriteNewReportDocx(dir.Path().string(), results.Inp.Naziv, lines, results,
                                   std::ref(figures), "1.1.2025.", path, error))
        << error;
    return fs::path(path).filename().string();
  };
  EXPECT_EQ(exportOnce(), "Greda_ POS 1.docx");
  // The engineer edits the first document; the next export leaves it alone.
  { std::ofstream(dir / "Greda_ POS 1.docx", std::ios::trunc) << "uređeno"; }
  EXPECT_EQ(exportOnce(), "Greda_ POS 1 (2).docx");
  EXPECT_EQ(exportOnce(), "Greda_ POS 1 (3).docx");
  std::ifstream edited(dir / "Greda_ POS 1.docx");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(edited), {}), "uređeno");
  EXPECT_EQ(FilesIn(dir.Path()).size(), 3u);  // no temporary file left
}

TEST_F(DocxPackage, ANewExportIntoAMissingFolderSaysWhichFile) {
  const fs::path folder = dir / "nema";
  std::string path = "staro";
  EXPECT_FALSE(WriteNewReportDocx(folder.string(), "Greda", lines, results, std::ref(figures),
                                  "1.1.2025.", path, error));
  EXPECT_EQ(error, "Datoteka \"" + (folder / "Greda.docx").string() +
                       "\" ne može se zapisati: datoteka ili mapa ne postoji.");
  EXPECT_EQ(path, "staro");
  EXPECT_TRUE(FilesIn(dir.Path()).empty());
}

TEST(FileNames, NumberedNamesKeepTheExtension) {
  EXPECT_EQ(NumberedFileName("Greda.docx", 1), "Greda.docx");
  EXPECT_EQ(NumberedFileName("Greda.docx", 2), "Greda (2).docx");
  EXPECT_EQ(NumberedFileName("v1.2 greda.docx", 12), "v1.2 greda (12).docx");
  EXPECT_EQ(NumberedFileName("bez", 3), "bez (3)");
}

TEST_F(DocxPackage, InMemoryBytesAreTheSameDocument) {
  std::string bytes;
  ASSERT_TRUE(BuildReportDocx(lines, results, std::ref(figures), "1.1.2025.", bytes, error))
      << error;
  EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));
}

}  // namespace
}  // namespace kambrel
