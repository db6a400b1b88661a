#pragma once
// A zip archive built in memory with libzip.
#include <string>
#include <vector>

namespace kambrel {

struct TZipEntry {
  std::string Name;  // path inside the archive
  std::string Data;
  bool Store = false;  // already compressed (PNG): stored as is
};

// The archive's bytes. Raises std::runtime_error with a Croatian text on failure.
std::string ZipArchive(const std::vector<TZipEntry>& entries);

}  // namespace kambrel
