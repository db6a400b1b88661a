#pragma once
// Writing a whole file so that a failure never leaves half a file behind.
#include <string>
#include <string_view>

namespace kambrel {

// Writes the bytes to a temporary file beside `path`, then renames it over
// `path`. Raises std::runtime_error with a Croatian text on failure, after
// removing the temporary file; an existing file at `path` is then unchanged.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace kambrel
