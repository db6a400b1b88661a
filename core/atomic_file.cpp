#include "core/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <utility>

#include "core/errno_text.h"

namespace kambrel {

namespace {

// The temporary file of one write: closed, and removed unless it took the
// target's name, on every way out of the write.
class TTemporaryFile {
 public:
  TTemporaryFile() = default;
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;
  ~TTemporaryFile() {
    if (fd >= 0) ::close(fd);
    if (!path.empty() && !renamed) ::unlink(path.c_str());
  }

  std::string path;
  int fd = -1;
  bool renamed = false;
};

bool Fail(const std::string& path, const std::string& reason, std::string& error) {
  error = "Datoteka \"" + path + "\" ne može se zapisati: " + reason + ".";
  return false;
}

// The folder part of `path` with its final slash, "" for a bare name.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) { return path.substr(FolderOf(path).size()); }

// Whether the user may change the existing file or folder at `path`: 0 or the
// errno value. The kernel lets the superuser write anything and a rename
// replaces a file whatever its own permissions; but a file or folder that
// nobody may write was marked read-only on purpose, so that is refused to
// every user alike.
int WriteRefusal(const std::string& path, mode_t mode) {
  if ((mode & 0222) == 0) return EACCES;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// Whether a new file may be created in the folder of `target`: 0 or the errno value.
int FolderRefusal(const std::string& target) {
  std::string folder = FolderOf(target);
  if (folder.empty()) folder = ".";
  struct stat st {};
  // A missing folder or a file in its place: the creation says why.
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return 0;
  return WriteRefusal(folder, st.st_mode);
}

// Follows symbolic links from `path` to the name a write has to replace, so
// that the link stays a link; a link to a file not yet there leads to where
// that file will be. False with errno set on a loop or an unreadable link.
bool FollowLinks(std::string& path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char dest[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), dest, sizeof dest);
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) == sizeof dest) {
      errno = ENAMETOOLONG;
      return false;
    }
    const std::string link(dest, static_cast<std::size_t>(n));
    path = !link.empty() && link.front() == '/' ? link : FolderOf(path) + link;
  }
  errno = ELOOP;
  return false;
}

// "folder/.name" for the temporary files of `target`: hidden, beside the
// target (a rename never crosses file systems), and recognisable after a
// crash. A long name is cut at a character boundary so that the tag fits.
std::string TemporaryStem(const std::string& target) {
  constexpr std::size_t kMaxKept = 200;
  std::string name = NameOf(target);
  if (name.size() > kMaxKept) {
    std::size_t cut = kMaxKept;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  return FolderOf(target) + "." + name;
}

// Creates the temporary file exclusively: a name another writer holds is
// never opened twice. 0 or the errno value.
int CreateTemporary(const std::string& target, TTemporaryFile& temp) {
  const std::string stem = TemporaryStem(target);
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char tag[24];
    std::snprintf(tag, sizeof tag, ".%08x.tmp", static_cast<unsigned>(random()));
    temp.path = stem + tag;
    // 0666 lets the umask decide, as for any new file of the user.
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (temp.fd >= 0) return 0;
    const int err = errno;
    temp.path.clear();
    if (err != EEXIST) return err;
  }
  return EEXIST;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The bytes in a new temporary file beside `target`, with the permission bits
// `mode` when given, on the disk and closed: the rename that follows can only
// publish a whole file. 0 or the errno value.
int WriteTemporary(const std::string& target, std::string_view bytes, std::optional<mode_t> mode,
                   TTemporaryFile& temp) {
  if (const int err = FolderRefusal(target)) return err;
  if (const int err = CreateTemporary(target, temp)) return err;
  if (!WriteAll(temp.fd, bytes)) return errno;
  if (mode && ::fchmod(temp.fd, *mode) != 0) return errno;
  if (::fsync(temp.fd) != 0) return errno;
  // close reports what some file systems (NFS) only find out then.
  if (::close(std::exchange(temp.fd, -1)) != 0) return errno;
  return 0;
}

// Puts the new name itself on the disk. The file is already in place, so a
// folder that cannot be synchronised is no reason to report a failure.
void SyncFolder(const std::string& target) {
  const std::string folder = FolderOf(target);
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Gives `from` the name `to` unless `to` exists. 0, EEXIST, or another errno value.
int MoveWithoutReplacing(TTemporaryFile& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.path.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    from.renamed = true;
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // File systems without the no-replace rename: a hard link fails just as
  // atomically on an existing name. The temporary name goes with `from`.
  return ::link(from.path.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Creates the folder `path` after the folders above it: 0 or the errno value.
// The folder a new one goes into must be writable as for a new file.
int MakeFolders(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : ".";
  if (parent == path) return ENOENT;
  if (const int err = MakeFolders(parent)) return err;
  if (const int err = FolderRefusal((parent / "").string())) return err;
  // 0777 lets the umask decide, as for any new folder of the user.
  if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) return errno;
  return 0;
}

}  // namespace

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool CreateFolders(const std::string& path, std::string& error) {
  if (const int err = MakeFolders(path)) {
    error = "Mapa \"" + path + "\" ne može se stvoriti: " + ErrnoText(err) + ".";
    return false;
  }
  error.clear();
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  if (NameOf(path).empty()) return Fail(path, "nedostaje ime datoteke", error);
  std::string target = path;
  if (!FollowLinks(target)) return Fail(path, ErrnoText(errno), error);
  std::optional<mode_t> mode;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    if (S_ISDIR(old.st_mode)) return Fail(path, ErrnoText(EISDIR), error);
    if (!S_ISREG(old.st_mode)) return Fail(path, "to nije obična datoteka", error);
    if (const int err = WriteRefusal(target, old.st_mode)) return Fail(path, ErrnoText(err), error);
    mode = old.st_mode & 07777;
  }
  TTemporaryFile temp;
  if (const int err = WriteTemporary(target, bytes, mode, temp))
    return Fail(path, ErrnoText(err), error);
  if (::rename(temp.path.c_str(), target.c_str()) != 0) return Fail(path, ErrnoText(errno), error);
  temp.renamed = true;
  SyncFolder(target);
  error.clear();
  return true;
}

TCreateResult CreateNewFile(const std::string& path, std::string_view bytes, std::string& error) {
  error.clear();
  if (NameOf(path).empty()) {
    Fail(path, "nedostaje ime datoteke", error);
    return TCreateResult::Failed;
  }
  // The usual case of a taken name is answered without writing anything; the
  // no-replace move below still decides when another writer comes between.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) return TCreateResult::NameTaken;
  TTemporaryFile temp;
  int err = WriteTemporary(path, bytes, std::nullopt, temp);
  if (err == 0) {
    err = MoveWithoutReplacing(temp, path);
    if (err == EEXIST) return TCreateResult::NameTaken;
  }
  if (err != 0) {
    Fail(path, ErrnoText(err), error);
    return TCreateResult::Failed;
  }
  SyncFolder(path);
  return TCreateResult::Created;
}

}  // namespace kambrel
