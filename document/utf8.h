#pragma once
// Walking UTF-8 text code point by code point, for the document XML and file names.
#include <cstddef>
#include <string>
#include <string_view>

namespace kambrel {

inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFF;

// Decodes the code point at text[pos] and advances pos past it. A malformed,
// overlong or truncated sequence, a surrogate or a value past U+10FFFF gives
// kInvalidCodePoint and advances pos by one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

void AppendUtf8(std::string& out, char32_t cp);

}  // namespace kambrel
