#pragma once
// The calculation report as a Word document (.docx), written by the program itself.
#include <functional>
#include <string>
#include <vector>

#include "core/results.h"
#include "document/report_document.h"

namespace kambrel {

// PNG bytes of figure `index` (0..6), drawn at the Word export's size.
using FigurePngFn = std::function<std::string(int index)>;

// Writes the report as a .docx. False with a reason (Croatian) in `error` on failure.
bool WriteReportDocx(const std::string& path, const std::vector<std::string>& lines,
                     const TResults& results, const FigurePngFn& figurePng,
                     const std::string& dateText, std::string& error);

// The same document as bytes, for callers that keep it in memory.
bool BuildReportDocx(const std::vector<std::string>& lines, const TResults& results,
                     const FigurePngFn& figurePng, const std::string& dateText,
                     std::string& bytes, std::string& error);

}  // namespace kambrel
