// A save that fails half way never damages the project file already on disk.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>

#include "core/decimal_separator.h"
#include "support/temp_dir.h"
#include "project/project_file.h"

namespace kambrel {
namespace {

namespace fs = std::filesystem;

class FailedSave : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDecimalSeparator(',');
    SetDefaults(saved_, BeamKind::ConcreteConcrete);
    saved_.Naziv = "Prvi zapis";
    std::string error;
    ASSERT_TRUE(SaveProjectFile(Target(), saved_, error)) << error;
    before_ = Bytes();
  }
  // A test may leave the folder read-only; the folder's removal needs it writable.
  void TearDown() override { fs::permissions(dir_, fs::perms::owner_all); }
  std::string Target() const { return (dir_ / "pos1.kmb").string(); }
  std::string Bytes() const {
    std::ifstream f(Target(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  int FilesInDir() const {
    return static_cast<int>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  void ExpectPreviousFileWhole() const {
    EXPECT_EQ(Bytes(), before_);
    EXPECT_EQ(FilesInDir(), 1);  // no temporary file left behind
    TInput back;
    SetDefaults(back, BeamKind::SteelConcrete);
    std::string error;
    ASSERT_TRUE(LoadProjectFile(Target(), back, error)) << error;
    EXPECT_EQ(back.Naziv, "Prvi zapis");
    EXPECT_EQ(back.Kind, BeamKind::ConcreteConcrete);
  }

  const testing_support::TTempDir temp_{"kambrel_failed_save"};
  const fs::path dir_ = temp_.Path();
  TInput saved_;
  std::string before_;
};

// The disk fills up while the new file is written: a file-size limit makes
// every write past a few bytes fail, as a full disk does.
TEST_F(FailedSave, DiskFullKeepsThePreviousFile) {
  TInput changed = saved_;
  changed.Naziv = "Drugi zapis koji se ne smije napola zapisati";
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool ok = SaveProjectFile(Target(), changed, error);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(error.empty());
  ExpectPreviousFileWhole();
}

// A folder nobody may write is refused to the superuser as well, so this holds
// whoever runs it.
TEST_F(FailedSave, ReadOnlyFolderKeepsThePreviousFile) {
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  TInput changed = saved_;
  changed.Naziv = "Drugi zapis";
  std::string error;
  EXPECT_FALSE(SaveProjectFile(Target(), changed, error));
  EXPECT_EQ(error, "Datoteka \"" + Target() + "\" ne može se zapisati: nema dozvole.");
  fs::permissions(dir_, fs::perms::owner_all);
  ExpectPreviousFileWhole();
}

}  // namespace
}  // namespace kambrel
