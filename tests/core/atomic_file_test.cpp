// The file writer: what a write keeps, what a failed write leaves behind,
// symbolic links, and the no-replace variant of the Word export.
#include "core/atomic_file.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"

namespace kambrel {
namespace {

namespace fs = std::filesystem;

using testing_support::ReadBytes;
using testing_support::WriteBytes;

mode_t ModeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

std::string Failure(const fs::path& p, const std::string& reason) {
  return "Datoteka \"" + p.string() + "\" ne može se zapisati: " + reason + ".";
}

class AtomicFile : public ::testing::Test {
 protected:
  // Every name under the folder, sub-folders included: a temporary file left
  // anywhere shows up.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      names.insert(e.path().lexically_relative(dir_).string());
    return names;
  }

  // A test may leave folders read-only; their removal needs them writable.
  void TearDown() override {
    for (const auto& e : fs::recursive_directory_iterator(dir_))
      if (!e.is_symlink() && e.is_directory())
        fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
  }

  const testing_support::TTempDir temp_{"kambrel_atomic"};
  const fs::path dir_ = temp_.Path();
};

TEST_F(AtomicFile, ReplacesTheContentAndKeepsThePermissions) {
  // Zero bytes and several megabytes: nothing is cut at a NUL or after a
  // partial write.
  std::string big(3 << 20, 'x');
  big[0] = '\0';
  big[big.size() / 2] = '\0';
  const struct {
    mode_t mode;
    std::string bytes;
  } cases[] = {{0640, "novo"}, {0600, ""}, {0755, "#!/bin/sh\n"}, {0644, big}};
  const fs::path file = dir_ / "Greda č.txt";
  for (const auto& c : cases) {
    WriteBytes(file, "staro");
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    std::string error = "staro";
    ASSERT_TRUE(WriteFileAtomically(file.string(), c.bytes, error)) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(ReadBytes(file), c.bytes);
    EXPECT_EQ(ModeOf(file), c.mode);
    EXPECT_EQ(Names(), (std::set<std::string>{"Greda č.txt"}));
  }
}

TEST_F(AtomicFile, ANewFileGetsThePermissionsTheUmaskLeaves) {
  for (const mode_t mask : {022, 077, 002}) {
    const mode_t old = ::umask(mask);
    const fs::path file = dir_ / ("nova" + std::to_string(mask));
    std::string error;
    EXPECT_TRUE(WriteFileAtomically(file.string(), "x", error)) << error;
    std::string ignored;
    const fs::path created = dir_ / ("stvorena" + std::to_string(mask));
    EXPECT_EQ(CreateNewFile(created.string(), "x", ignored), TCreateResult::Created);
    ::umask(old);
    EXPECT_EQ(ModeOf(file), 0666 & ~mask) << mask;
    EXPECT_EQ(ModeOf(created), 0666 & ~mask) << mask;
  }
}

// A file-size limit makes every write past a few bytes fail, as a full disk does.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit old_{};
  void (*handler_)(int);
};

TEST_F(AtomicFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const fs::path old = dir_ / "a.kmb";
  const std::string oldBytes = "[Ulaz]\r\nNaziv=prvi\r\n";
  const std::string newBytes(1000, 'n');
  fs::create_directory(dir_ / "mapa.kmb");
  const struct {
    const char* name;
    fs::path path;
    std::string reason;
    bool diskFull;
  } cases[] = {
      {"missing folder", dir_ / "nema" / "a.kmb", "datoteka ili mapa ne postoji", false},
      {"folder in the way", dir_ / "mapa.kmb", "to je mapa, a ne datoteka", false},
      {"file as a folder", old / "b.kmb", "dio puta nije mapa", false},
      {"no file name", fs::path(dir_.string() + "/"), "nedostaje ime datoteke", false},
      {"disk full", old, "datoteka je prevelika", true},
  };
  for (const auto& c : cases) {
    WriteBytes(old, oldBytes);
    const auto before = Names();
    std::string error;
    bool ok = false;
    if (c.diskFull) {
      const TFileSizeLimit limit(16);
      ok = WriteFileAtomically(c.path.string(), newBytes, error);
    } else {
      ok = WriteFileAtomically(c.path.string(), newBytes, error);
    }
    EXPECT_FALSE(ok) << c.name;
    EXPECT_EQ(error, Failure(c.path, c.reason)) << c.name;
    EXPECT_EQ(ReadBytes(old), oldBytes) << c.name;
    EXPECT_EQ(Names(), before) << c.name;
  }
}

// A file or folder without any write permission was marked read-only on
// purpose: nothing in it is replaced or created, by the superuser neither.
TEST_F(AtomicFile, ReadOnlyFilesAndFoldersAreRefused) {
  WriteBytes(dir_ / "samo_citanje.pdf", "staro");
  ::chmod((dir_ / "samo_citanje.pdf").c_str(), 0444);
  fs::create_symlink("samo_citanje.pdf", dir_ / "veza.pdf");
  fs::create_directory(dir_ / "mapa");
  WriteBytes(dir_ / "mapa" / "pisiva.kmb", "staro");
  ::chmod((dir_ / "mapa").c_str(), 0555);
  const auto before = Names();
  const struct {
    fs::path path;
    bool createNew;
  } cases[] = {
      {dir_ / "samo_citanje.pdf", false},
      {dir_ / "veza.pdf", false},             // through a link to the read-only file
      {dir_ / "mapa" / "pisiva.kmb", false},  // a writable file in a read-only folder
      {dir_ / "mapa" / "nova.kmb", false},
      {dir_ / "mapa" / "nova.docx", true},
  };
  for (const auto& c : cases) {
    std::string error;
    const bool ok = c.createNew
                        ? CreateNewFile(c.path.string(), "novo", error) == TCreateResult::Created
                        : WriteFileAtomically(c.path.string(), "novo", error);
    EXPECT_FALSE(ok) << c.path;
    EXPECT_EQ(error, Failure(c.path, "nema dozvole"));
  }
  EXPECT_EQ(ReadBytes(dir_ / "samo_citanje.pdf"), "staro");
  EXPECT_EQ(ReadBytes(dir_ / "mapa" / "pisiva.kmb"), "staro");
  EXPECT_EQ(Names(), before);
}

// A file the user may not write, in a folder the user may: the rename would
// replace it all the same. Needs a second user, so the superuser's test
// writes as "nobody" in a child process.
TEST_F(AtomicFile, AnotherUsersFileIsNotReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as a second user";
  constexpr uid_t kNobody = 65534;
  const fs::path file = dir_ / "tudja.kmb";
  WriteBytes(file, "staro");
  ::chmod(file.c_str(), 0644);
  ::chmod(dir_.c_str(), 0777);
  const auto run = testing_support::RunInChild([&] {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) return 2;
    std::string error;
    const bool ok = WriteFileAtomically(file.string(), "novo", error);
    std::fputs(error.c_str(), stderr);
    return ok ? 0 : 1;
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, Failure(file, "nema dozvole"));
  EXPECT_EQ(ReadBytes(file), "staro");
  EXPECT_EQ(Names(), std::set<std::string>{"tudja.kmb"});
}

TEST_F(AtomicFile, CreateFoldersMakesTheMissingFolders) {
  fs::create_directory(dir_ / "mapa");
  WriteBytes(dir_ / "datoteka", "x");
  fs::create_directory(dir_ / "zakljucana");
  ::chmod((dir_ / "zakljucana").c_str(), 0555);
  const struct {
    fs::path path;
    std::string reason;  // "" when the folder is there afterwards
  } cases[] = {
      {dir_ / "mapa", ""},
      {dir_ / "a" / "b" / "c", ""},
      {fs::path(dir_.string() + "/d/e/"), ""},
      {dir_ / "datoteka", "dio puta nije mapa"},
      {dir_ / "datoteka" / "f", "dio puta nije mapa"},
      {dir_ / "zakljucana" / "g", "nema dozvole"},
      {dir_ / "zakljucana" / "g" / "h", "nema dozvole"},
  };
  for (const auto& c : cases) {
    std::string error = "staro";
    const bool ok = CreateFolders(c.path.string(), error);
    EXPECT_EQ(ok, c.reason.empty()) << c.path;
    if (c.reason.empty()) {
      EXPECT_TRUE(fs::is_directory(c.path)) << c.path;
      EXPECT_TRUE(error.empty()) << c.path;
    } else {
      EXPECT_EQ(error, "Mapa \"" + c.path.string() + "\" ne može se stvoriti: " + c.reason + ".");
    }
  }
  EXPECT_EQ(Names(), (std::set<std::string>{"mapa", "a", "a/b", "a/b/c", "d", "d/e", "datoteka",
                                            "zakljucana"}));
}

TEST_F(AtomicFile, WritesThroughSymbolicLinksToTheFileTheyPointTo) {
  fs::create_directory(dir_ / "mapa");
  WriteBytes(dir_ / "pravi.kmb", "staro");
  ::chmod((dir_ / "pravi.kmb").c_str(), 0640);
  fs::create_symlink("pravi.kmb", dir_ / "veza.kmb");
  fs::create_symlink("../veza.kmb", dir_ / "mapa" / "veza.kmb");  // link to a link, one folder up
  fs::create_symlink("novi.kmb", dir_ / "prazna_veza.kmb");       // to a file not there yet
  const struct {
    fs::path link, target;
  } cases[] = {
      {dir_ / "veza.kmb", dir_ / "pravi.kmb"},
      {dir_ / "mapa" / "veza.kmb", dir_ / "pravi.kmb"},
      {dir_ / "prazna_veza.kmb", dir_ / "novi.kmb"},
  };
  const auto names = std::set<std::string>{"mapa",     "mapa/veza.kmb",   "pravi.kmb",
                                           "veza.kmb", "prazna_veza.kmb", "novi.kmb"};
  for (const auto& c : cases) {
    const std::string bytes = "kroz " + c.link.string();
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(c.link.string(), bytes, error)) << error;
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.link;
    EXPECT_EQ(ReadBytes(c.target), bytes) << c.link;
  }
  EXPECT_EQ(ModeOf(dir_ / "pravi.kmb"), 0640);
  EXPECT_EQ(Names(), names);

  // Links in a circle lead nowhere: refused, and both links stay.
  fs::create_symlink("krug2", dir_ / "krug1");
  fs::create_symlink("krug1", dir_ / "krug2");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically((dir_ / "krug1").string(), "x", error));
  EXPECT_EQ(error, Failure(dir_ / "krug1", "previše simboličkih veza u putu"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "krug1"));
}

TEST_F(AtomicFile, CreateNewFileNeverReplacesAName) {
  WriteBytes(dir_ / "Greda.docx", "prvi");
  fs::create_directory(dir_ / "mapa.docx");
  fs::create_symlink("nema.docx", dir_ / "veza.docx");
  const auto before = Names();
  for (const char* taken : {"Greda.docx", "mapa.docx", "veza.docx"}) {
    std::string error = "staro";
    EXPECT_EQ(CreateNewFile((dir_ / taken).string(), "drugi", error), TCreateResult::NameTaken)
        << taken;
    EXPECT_TRUE(error.empty()) << taken;
  }
  EXPECT_EQ(ReadBytes(dir_ / "Greda.docx"), "prvi");
  EXPECT_EQ(Names(), before);  // the dangling link did not create its target either

  std::string error;
  EXPECT_EQ(CreateNewFile((dir_ / "Greda (2).docx").string(), "drugi", error),
            TCreateResult::Created);
  EXPECT_EQ(ReadBytes(dir_ / "Greda (2).docx"), "drugi");
  const fs::path missing = dir_ / "nema" / "Greda.docx";
  EXPECT_EQ(CreateNewFile(missing.string(), "x", error), TCreateResult::Failed);
  EXPECT_EQ(error, Failure(missing, "datoteka ili mapa ne postoji"));
  EXPECT_EQ(Names().size(), before.size() + 1);
}

// Writers racing for one name: exactly one creates it, whole, and the others
// are told the name is taken, however their steps interleave.
TEST_F(AtomicFile, CreateNewFileGivesANameToOneWriterOnly) {
  constexpr int kWriters = 6, kRounds = 30;
  for (int round = 0; round < kRounds; ++round) {
    const fs::path file = dir_ / ("Greda" + std::to_string(round) + ".docx");
    std::vector<TCreateResult> results(kWriters);
    std::vector<std::string> errors(kWriters);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
      writers.emplace_back([&, w] {
        results[w] = CreateNewFile(file.string(), std::string(4096, char('a' + w)), errors[w]);
      });
    for (auto& t : writers) t.join();
    int created = 0;
    for (int w = 0; w < kWriters; ++w) {
      EXPECT_NE(results[w], TCreateResult::Failed) << errors[w];
      if (results[w] != TCreateResult::Created) continue;
      ++created;
      EXPECT_EQ(ReadBytes(file), std::string(4096, char('a' + w)));
    }
    EXPECT_EQ(created, 1) << file;
  }
  EXPECT_EQ(Names().size(), static_cast<std::size_t>(kRounds));
}

}  // namespace
}  // namespace kambrel
