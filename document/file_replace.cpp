#include "document/file_replace.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace kambrel {

namespace {

namespace fs = std::filesystem;

fs::path TemporaryBeside(const fs::path& target) {
  std::random_device random;
  const unsigned long long tag = (static_cast<unsigned long long>(random()) << 32) ^ random();
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", tag);
  std::string name = ".";  // appended piecewise: GCC 12 warns falsely on "." + string
  name += target.filename().string();
  name += '.';
  name += hex;
  name += ".tmp";
  return target.parent_path() / name;
}

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw std::runtime_error("datoteka " + path + " nije zapisana: " + reason);
}

// The bytes in a temporary file beside `target`; its path.
fs::path WriteTemporary(const std::string& path, const fs::path& target, std::string_view bytes) {
  const fs::path temporary = TemporaryBeside(target);
  {
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) Fail(path, errno ? std::strerror(errno) : "datoteku nije moguće otvoriti");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      const std::string reason = errno ? std::strerror(errno) : "pisanje nije uspjelo";
      std::error_code ignored;
      fs::remove(temporary, ignored);
      Fail(path, reason);
    }
  }
  return temporary;
}

// Moves `from` to `to` unless `to` exists. EEXIST in errno when it does.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the atomic no-replace rename: a hard link fails
  // just as atomically on an existing name.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

void ReplaceFileContents(const std::string& path, std::string_view bytes) {
  const fs::path target(path);
  if (target.filename().empty()) Fail(path, "nedostaje ime datoteke");
  const fs::path temporary = WriteTemporary(path, target, bytes);
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    Fail(path, ec.message());
  }
}

bool CreateNewFile(const std::string& path, std::string_view bytes) {
  const fs::path target(path);
  if (target.filename().empty()) Fail(path, "nedostaje ime datoteke");
  std::error_code ec;
  if (fs::exists(fs::symlink_status(target, ec))) return false;
  const fs::path temporary = WriteTemporary(path, target, bytes);
  if (MoveWithoutReplacing(temporary, target)) return true;
  const int err = errno;
  std::error_code ignored;
  fs::remove(temporary, ignored);
  if (err == EEXIST) return false;
  Fail(path, std::strerror(err));
}

std::string NumberedFileName(const std::string& fileName, int n) {
  if (n < 2) return fileName;
  const auto dot = fileName.rfind('.');
  const std::size_t stem = (dot == std::string::npos || dot == 0) ? fileName.size() : dot;
  return fileName.substr(0, stem) + " (" + std::to_string(n) + ")" + fileName.substr(stem);
}

}  // namespace kambrel
