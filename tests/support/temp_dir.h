#pragma once
// A folder of its own for a test: ctest runs tests side by side, so the name
// must be unique, and nothing may be left behind.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace kambrel::testing_support {

// A fresh, empty folder under the system's temporary folder, removed with its
// contents at destruction.
class TTempDir {
 public:
  explicit TTempDir(std::string_view stem = "kambrel_test") : path_(MakeUnique(stem)) {}
  ~TTempDir() {
    std::error_code ignored;  // a destructor must not throw; a leftover folder is harmless
    std::filesystem::remove_all(path_, ignored);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  static std::filesystem::path MakeUnique(std::string_view stem) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(stem) + "_XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::runtime_error("no temporary folder for " + std::string(stem));
    return pattern;
  }

  std::filesystem::path path_;
};

// The whole content of a file; "" when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary);
  f << bytes;
}

}  // namespace kambrel::testing_support
