#pragma once
// Free of GoogleTest so that the fuzz targets can share it with the tests.
#include <algorithm>
#include <cctype>
#include <string>

namespace kambrel::testing_support {

// "nan" or "inf" anywhere, in any case, apart from the infinity token of the markup.
inline bool HasNanOrInf(std::string text) {
  for (std::size_t p; (p = text.find("{inf}")) != std::string::npos;) text.erase(p, 5);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

}  // namespace kambrel::testing_support
