#include "document/file_replace.h"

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

}  // namespace

void ReplaceFileContents(const std::string& path, std::string_view bytes) {
  const fs::path target(path);
  if (target.filename().empty()) Fail(path, "nedostaje ime datoteke");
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
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    Fail(path, ec.message());
  }
}

}  // namespace kambrel
