#include "document/numbered_file_name.h"

namespace kambrel {

std::string NumberedFileName(const std::string& fileName, int n) {
  if (n < 2) return fileName;
  const auto dot = fileName.rfind('.');
  const std::size_t stem = (dot == std::string::npos || dot == 0) ? fileName.size() : dot;
  return fileName.substr(0, stem) + " (" + std::to_string(n) + ")" + fileName.substr(stem);
}

}  // namespace kambrel
