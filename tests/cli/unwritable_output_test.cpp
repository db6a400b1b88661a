// kambrel-cli and outputs it may not write: a read-only file or folder, and a
// file-size limit. Each is refused with exit status 4 and its reason, and the
// old file stays as it was with no temporary file beside it.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace kambrel {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

std::set<std::string> NamesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    names.insert(e.path().lexically_relative(dir).string());
  return names;
}

std::string Unwritable(const fs::path& p, const std::string& reason) {
  return "Datoteka \"" + p.string() + "\" ne može se zapisati: " + reason + ".";
}

class UnwritableOutput : public ::testing::Test {
 protected:
  void TearDown() override { fs::permissions(dir_ / "mapa", fs::perms::owner_all); }

  const testing_support::TTempDir temp_{"kambrel_cli_unwritable"};
  const fs::path dir_ = temp_.Path();
};

// Files and folders without any write permission, refused whoever runs the
// program (the superuser's rights would let the system replace them).
TEST_F(UnwritableOutput, ReadOnlyFilesAndFoldersAreRefused) {
  fs::create_directory(dir_ / "mapa");
  ::chmod((dir_ / "mapa").c_str(), 0555);
  for (const char* name : {"r.pdf", "r.docx", "r.kmb"}) {
    WriteBytes(dir_ / name, "staro");
    ::chmod((dir_ / name).c_str(), 0444);
  }
  const auto before = NamesIn(dir_);
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"pdf", "-o", (dir_ / "r.pdf").string()},
       "Greška pri ispisu u PDF: " + Unwritable(dir_ / "r.pdf", "nema dozvole")},
      {{"docx", "-o", (dir_ / "r.docx").string()},
       "Greška pri ispisu u Word: " + Unwritable(dir_ / "r.docx", "nema dozvole")},
      {{"save", "-o", (dir_ / "r.kmb").string()}, Unwritable(dir_ / "r.kmb", "nema dozvole")},
      {{"figures", "--image", "svg", "-o", (dir_ / "mapa").string()},
       Unwritable(dir_ / "mapa" / "0.svg", "nema dozvole")},
      {{"figures", "--image", "svg", "-o", (dir_ / "mapa" / "slike").string()},
       "Mapa \"" + (dir_ / "mapa" / "slike").string() + "\" ne može se stvoriti: nema dozvole."},
  };
  for (const auto& c : cases) {
    const auto run = testing_support::Cli(c.args);
    EXPECT_EQ(run.code, 4) << c.args[0];
    EXPECT_EQ(run.err, c.err + "\n");
  }
  for (const char* name : {"r.pdf", "r.docx", "r.kmb"})
    EXPECT_TRUE(ReadBytes(dir_ / name) == "staro") << name << " was replaced";
  EXPECT_EQ(NamesIn(dir_), before);
}

// ulimit -f: the program is not killed half way through the write but reports
// that the file is too large.
TEST_F(UnwritableOutput, AFileSizeLimitIsReportedAndLeavesNoTemporaryFile) {
  fs::create_directory(dir_ / "mapa");
  const struct {
    std::string command, name, prefix;
  } cases[] = {
      {"pdf", "r.pdf", "Greška pri ispisu u PDF: "},
      {"docx", "r.docx", "Greška pri ispisu u Word: "},
      {"save", "r.kmb", ""},
      {"figures", "mapa/0.svg", ""},
  };
  for (const auto& c : cases) {
    const fs::path file = dir_ / c.name;
    WriteBytes(file, "staro");
    const auto before = NamesIn(dir_);
    const std::string out = c.command == "figures" ? (dir_ / "mapa").string() : file.string();
    const auto run = testing_support::RunInChild([&] {
      // 512 bytes: less than any of these files, more than the old one.
      const rlimit small{512, 512};
      if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return 2;
      // --image belongs to figures alone; another command refuses it.
      if (c.command == "figures")
        ::execl(KAMBREL_CLI, "kambrel-cli", c.command.c_str(), "--image", "svg", "-o", out.c_str(),
                static_cast<char*>(nullptr));
      else
        ::execl(KAMBREL_CLI, "kambrel-cli", c.command.c_str(), "-o", out.c_str(),
                static_cast<char*>(nullptr));
      return 127;
    });
    EXPECT_EQ(run.status, 4) << c.command << ": " << run.err;
    EXPECT_EQ(run.err, c.prefix + Unwritable(file, "datoteka je prevelika") + "\n");
    EXPECT_TRUE(ReadBytes(file) == "staro") << c.name << " was replaced";
    EXPECT_EQ(NamesIn(dir_), before) << c.command;
  }
}

}  // namespace
}  // namespace kambrel
