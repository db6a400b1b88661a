#include "project/integer_text.h"

#include <charconv>

namespace kambrel {

bool ParseInteger(const std::string& text, int& value) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  if (b < e && text[b] == '+') ++b;
  if (b == e) return false;
  int v = 0;
  const auto res = std::from_chars(text.data() + b, text.data() + e, v);
  if (res.ec != std::errc() || res.ptr != text.data() + e) return false;
  value = v;
  return true;
}

}  // namespace kambrel
