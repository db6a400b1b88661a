#pragma once
// Text encodings of project files: UTF-8 in memory, code page 1250 (Central
// European Windows) or UTF-8 on disk.
#include <string>
#include <string_view>

namespace kambrel {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Every byte of code page 1250 to UTF-8. The five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) map to the control code points of
// the same number, so that a file read and written again keeps them.
std::string Cp1250ToUtf8(std::string_view bytes);

// Valid UTF-8 to code page 1250; false (and `out` unspecified) when a
// character has no place in the code page.
bool Utf8ToCp1250(std::string_view text, std::string& out);

// Upper case of Latin (ASCII, Latin-1, Latin Extended-A, so č, ć, đ, š, ž)
// and Greek letters; everything else unchanged. Invalid UTF-8 passes through.
std::string Utf8ToUpper(std::string_view text);

// Number of characters (code points) of valid UTF-8; an invalid byte counts as one.
std::size_t Utf8Length(std::string_view text);

}  // namespace kambrel
