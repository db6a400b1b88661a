#pragma once
// Writing a whole file so that a failure never leaves half a file behind.
#include <string>
#include <string_view>

namespace kambrel {

// Writes the bytes to a temporary file beside `path`, then renames it over
// `path`. Raises std::runtime_error with a Croatian text on failure, after
// removing the temporary file; an existing file at `path` is then unchanged.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

// Writes the bytes as a new file at `path`, never replacing anything: false
// when a file of that name already exists (then nothing is written). Raises
// std::runtime_error with a Croatian text on any other failure.
bool CreateNewFile(const std::string& path, std::string_view bytes);

// `fileName` with " (n)" before its extension for n >= 2 ("Greda.docx",
// "Greda (2).docx", ...): the names of successive exports of one document.
std::string NumberedFileName(const std::string& fileName, int n);

}  // namespace kambrel
