#include "document/file_replace.h"

#include <stdexcept>

#include "core/atomic_file.h"

namespace kambrel {

void ReplaceFileContents(const std::string& path, std::string_view bytes) {
  std::string error;
  if (!WriteFileAtomically(path, bytes, error)) throw std::runtime_error(error);
}

std::string NumberedFileName(const std::string& fileName, int n) {
  if (n < 2) return fileName;
  const auto dot = fileName.rfind('.');
  const std::size_t stem = (dot == std::string::npos || dot == 0) ? fileName.size() : dot;
  return fileName.substr(0, stem) + " (" + std::to_string(n) + ")" + fileName.substr(stem);
}

}  // namespace kambrel
