#include "word/table_xml.h"

#include <algorithm>

#include "word/page_layout.h"
#include "word/paragraph_xml.h"
#include "word/utf8.h"
#include "word/word_text.h"

namespace kambrel {

namespace {

constexpr int kCellHalfPoints = 18;  // 9 pt
constexpr const char* kHeaderFill = "D9D9D9";  // RGB 217, 217, 217

using TCellGrid = std::vector<std::vector<std::string>>;

TCellGrid CellGrid(const std::vector<std::string_view>& rows) {
  TCellGrid grid;
  std::size_t columns = 0;
  for (std::string_view row : rows) {
    std::vector<std::string> cells = SplitCells(row);
    for (std::string& cell : cells) cell = ToWordText(TrimBlanks(cell));
    columns = std::max(columns, cells.size());
    grid.push_back(std::move(cells));
  }
  for (auto& cells : grid) cells.resize(columns);
  return grid;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) NextCodePoint(text, pos);
  return count;
}

// Column widths [twips] summing to the text width: each column's share grows
// with its longest cell, within bounds so that no column is squeezed to nothing.
std::vector<long> ColumnWidths(const TCellGrid& grid) {
  const std::size_t columns = grid.front().size();
  std::vector<double> weight(columns, 0.0);
  for (const auto& cells : grid)
    for (std::size_t c = 0; c < columns; ++c)
      weight[c] = std::max(weight[c], static_cast<double>(CharacterCount(cells[c])));
  double sum = 0;
  for (double& w : weight) {
    w = std::clamp(w, 4.0, 48.0) + 2.0;
    sum += w;
  }
  const long total = TextWidthTwips();
  std::vector<long> widths(columns);
  long used = 0;
  for (std::size_t c = 0; c + 1 < columns; ++c) {
    widths[c] = static_cast<long>(total * weight[c] / sum);
    used += widths[c];
  }
  widths.back() = total - used;
  return widths;
}

void AppendTableProperties(std::string& xml, const std::vector<long>& widths) {
  xml += "<w:tblPr><w:tblW w:w=\"5000\" w:type=\"pct\"/><w:tblBorders>";
  for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
    xml += std::string("<w:") + side + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>";
  // Automatic layout at 100 % of the text width: Word fits the columns to
  // their content; readers without that take the grid below.
  xml += "</w:tblBorders></w:tblPr><w:tblGrid>";
  for (long w : widths) xml += "<w:gridCol w:w=\"" + std::to_string(w) + "\"/>";
  xml += "</w:tblGrid>";
}

void AppendRow(std::string& xml, const std::vector<std::string>& cells,
               const std::vector<long>& widths, bool header) {
  xml += "<w:tr>";
  if (header) xml += "<w:trPr><w:tblHeader/></w:trPr>";
  TParaFormat format;
  format.NoSpaceAfter = true;
  format.HalfPoints = kCellHalfPoints;
  format.Bold = header;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    xml += "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(widths[c]) + "\" w:type=\"dxa\"/>";
    if (header) xml += std::string("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"") + kHeaderFill + "\"/>";
    xml += "</w:tcPr>";
    AppendParagraph(xml, format, cells[c]);
    xml += "</w:tc>";
  }
  xml += "</w:tr>";
}

}  // namespace

void AppendTable(std::string& xml, const std::vector<std::string_view>& rows) {
  if (rows.empty()) return;
  const TCellGrid grid = CellGrid(rows);
  const std::vector<long> widths = ColumnWidths(grid);
  xml += "<w:tbl>";
  AppendTableProperties(xml, widths);
  for (std::size_t r = 0; r < grid.size(); ++r) AppendRow(xml, grid[r], widths, r == 0);
  xml += "</w:tbl>";
}

}  // namespace kambrel
