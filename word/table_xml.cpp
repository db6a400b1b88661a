#include "word/table_xml.h"

#include <algorithm>
#include <cmath>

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

// Column widths [twips] that fill the text width. Each column wants room for
// its longest cell on one line; when the wants exceed the width, the columns
// that want less than an equal share keep their want and the others share the
// rest in proportion to theirs, so that short columns never wrap.
std::vector<long> ColumnWidths(const TCellGrid& grid) {
  constexpr double kTwipsPerCharacter = 105;  // Arial 9 pt, mixed text
  constexpr double kCellPadding = 2 * 108 + 60;
  const std::size_t columns = grid.front().size();
  std::vector<double> want(columns, 0.0);
  for (const auto& cells : grid)
    for (std::size_t c = 0; c < columns; ++c)
      want[c] = std::max(want[c], static_cast<double>(CharacterCount(cells[c])));
  for (double& w : want) w = std::max(w, 3.0) * kTwipsPerCharacter + kCellPadding;

  const double total = static_cast<double>(TextWidthTwips());
  std::vector<double> width(columns, 0.0);
  std::vector<bool> fixed(columns, false);
  double free = total;
  for (bool changed = true; changed;) {
    changed = false;
    double wanted = 0;
    std::size_t open = 0;
    for (std::size_t c = 0; c < columns; ++c)
      if (!fixed[c]) wanted += want[c], ++open;
    if (open == 0) break;
    if (wanted <= free) {  // everything fits: the spare width goes out in proportion
      for (std::size_t c = 0; c < columns; ++c)
        if (!fixed[c]) width[c] = want[c] * free / wanted;
      break;
    }
    const double share = free / static_cast<double>(open);
    for (std::size_t c = 0; c < columns; ++c) {
      if (fixed[c]) continue;
      if (want[c] <= share) {
        width[c] = want[c];
        free -= want[c];
        fixed[c] = true;
        changed = true;
      } else {
        width[c] = want[c];  // provisional; scaled below if nothing else settles
      }
    }
    if (!changed) {
      for (std::size_t c = 0; c < columns; ++c)
        if (!fixed[c]) width[c] = want[c] * free / wanted;
    }
  }

  std::vector<long> twips(columns);
  long used = 0;
  for (std::size_t c = 0; c + 1 < columns; ++c) {
    twips[c] = std::lround(width[c]);
    used += twips[c];
  }
  twips.back() = static_cast<long>(total) - used;
  return twips;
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
