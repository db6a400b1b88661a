#pragma once
// File names and whole-file writes of the Word export.
#include <string>
#include <string_view>

namespace kambrel {

// WriteFileAtomically (core/atomic_file.h) for callers that report failures
// as exceptions: raises std::runtime_error with its Croatian text; an existing
// file at `path` is then unchanged.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

// `fileName` with " (n)" before its extension for n >= 2 ("Greda.docx",
// "Greda (2).docx", ...): the names of successive exports of one document.
std::string NumberedFileName(const std::string& fileName, int n);

}  // namespace kambrel
