#pragma once
// The names of successive exports of one document.
#include <string>

namespace kambrel {

// `fileName` with " (n)" before its extension for n >= 2 ("Greda.docx",
// "Greda (2).docx", ...).
std::string NumberedFileName(const std::string& fileName, int n);

}  // namespace kambrel
