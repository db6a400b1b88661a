#include "word/document_xml.h"

#include <stdexcept>
#include <string_view>

#include "draw/frame.h"
#include "word/page_layout.h"
#include "word/paragraph_xml.h"
#include "word/picture_xml.h"
#include "word/png_size.h"
#include "word/table_xml.h"
#include "word/word_text.h"

namespace kambrel {

namespace {

constexpr const char* kDocumentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>";

constexpr int kClosingHalfPoints = 16;  // 8 pt

bool IsTableRow(std::string_view line) { return !line.empty() && line.front() == '|'; }

const char* HeadingStyle(std::string_view line) {
  if (line.size() < 3 || line[0] != '#' || line[2] != ' ') return nullptr;
  switch (line[1]) {
    case '1': return "Heading1";
    case '2': return "Heading2";
    case '3': return "Heading3";
    default: return nullptr;
  }
}

class TDocumentWriter {
 public:
  TDocumentWriter(const std::function<std::string(int)>& figurePng, std::vector<TDocxPicture>& pictures)
      : figurePng_(figurePng), pictures_(pictures) {}

  std::string& Xml() { return xml_; }

  // Writes the table that starts at lines[i]; returns the index after its last row.
  std::size_t Table(const std::vector<std::string>& lines, std::size_t i) {
    std::vector<std::string_view> rows;
    for (; i < lines.size() && IsTableRow(lines[i]); ++i) rows.emplace_back(lines[i]);
    AppendTable(xml_, rows);
    // Word needs a paragraph between two tables, or it merges them.
    AppendParagraph(xml_, {}, {});
    return i;
  }

  void Picture(const std::string& placeholder) {
    const int figure = FigureIndex(placeholder);
    if (figure < 0) return;  // names no figure: uses no number
    const int number = static_cast<int>(pictures_.size()) + 1;
    const std::string title = FigureTitle(figure);

    TDocxPicture picture;
    picture.RelId = "rIdSlika" + std::to_string(number);
    picture.FileName = "slika" + std::to_string(number) + ".png";
    picture.Png = FigurePng(figure, number, title);
    TPixelSize pixels;
    if (!ReadPngSize(picture.Png, pixels))
      throw std::runtime_error("slika " + std::to_string(number) + " (" + title +
                               ") nije ispravna PNG slika");

    const double widthCm = figure == 0 ? kSectionPictureWidthCm : kDiagramPictureWidthCm;
    const long long widthEmu = CmToEmu(widthCm);
    const long long heightEmu = CmToEmu(widthCm * pixels.height / pixels.width);
    AppendPictureParagraph(xml_, number, picture.RelId, "Slika " + std::to_string(number),
                           widthEmu, heightEmu);
    pictures_.push_back(std::move(picture));

    TParaFormat caption;
    caption.Italic = true;
    caption.Centred = true;
    AppendParagraph(xml_, caption, ToWordText("Slika " + std::to_string(number) + ": " + title));
  }

 private:
  std::string FigurePng(int figure, int number, const std::string& title) const {
    try {
      return figurePng_(figure);
    } catch (const std::exception& e) {
      throw std::runtime_error("slika " + std::to_string(number) + " (" + title +
                               ") nije nacrtana: " + e.what());
    }
  }

  const std::function<std::string(int)>& figurePng_;
  std::vector<TDocxPicture>& pictures_;
  std::string xml_;
};

void AppendSection(std::string& xml) {
  const auto tw = [](double cm) { return std::to_string(CmToTwips(cm)); };
  xml += "<w:sectPr><w:pgSz w:w=\"" + tw(kPageWidthCm) + "\" w:h=\"" + tw(kPageHeightCm) + "\"/>";
  xml += "<w:pgMar w:top=\"" + tw(kMarginTopCm) + "\" w:right=\"" + tw(kMarginRightCm) +
         "\" w:bottom=\"" + tw(kMarginBottomCm) + "\" w:left=\"" + tw(kMarginLeftCm) +
         "\" w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/></w:sectPr>";
}

}  // namespace

std::string BuildDocumentXml(const std::vector<std::string>& lines,
                             const std::function<std::string(int)>& figurePng,
                             const std::string& dateText, std::vector<TDocxPicture>& pictures) {
  pictures.clear();
  TDocumentWriter writer(figurePng, pictures);
  std::string& xml = writer.Xml();
  xml.reserve(64 * 1024);
  xml += kDocumentStart;

  for (std::size_t i = 0; i < lines.size();) {
    const std::string& line = lines[i];
    if (IsTableRow(line)) {
      i = writer.Table(lines, i);
      continue;
    }
    if (const char* style = HeadingStyle(line))
      WriteParagraph(xml, std::string_view(line).substr(3), style);
    else if (!line.empty() && line.front() == '%')
      writer.Picture(line);
    else if (!line.empty())
      WriteParagraph(xml, line, nullptr);
    ++i;
  }

  TParaFormat closing;
  closing.HalfPoints = kClosingHalfPoints;
  AppendParagraph(xml, closing, ToWordText(kClosingText + dateText));

  AppendSection(xml);
  xml += "</w:body></w:document>";
  return std::move(xml);
}

}  // namespace kambrel
