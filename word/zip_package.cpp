#include "word/zip_package.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace kambrel {

namespace {

struct TZipErrorGuard {
  zip_error_t error;
  TZipErrorGuard() { zip_error_init(&error); }
  ~TZipErrorGuard() { zip_error_fini(&error); }
  TZipErrorGuard(const TZipErrorGuard&) = delete;
  TZipErrorGuard& operator=(const TZipErrorGuard&) = delete;
};

struct TSourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};
struct TArchiveDiscard {
  void operator()(zip_t* z) const { zip_discard(z); }
};
using TSourcePtr = std::unique_ptr<zip_source_t, TSourceFree>;
using TArchivePtr = std::unique_ptr<zip_t, TArchiveDiscard>;

[[noreturn]] void Fail(const std::string& what, const char* reason) {
  throw std::runtime_error("paket dokumenta nije složen (" + what + "): " + reason);
}

void AddEntry(zip_t* archive, const TZipEntry& entry) {
  zip_source_t* data = zip_source_buffer(archive, entry.Data.data(), entry.Data.size(), 0);
  if (!data) Fail(entry.Name, zip_error_strerror(zip_get_error(archive)));
  const zip_int64_t index =
      zip_file_add(archive, entry.Name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(data);
    Fail(entry.Name, zip_error_strerror(zip_get_error(archive)));
  }
  const zip_int32_t method = entry.Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) < 0)
    Fail(entry.Name, zip_error_strerror(zip_get_error(archive)));
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t stat;
  if (zip_source_open(source) < 0) Fail("čitanje", zip_error_strerror(zip_source_error(source)));
  std::string bytes;
  if (zip_source_stat(source, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) bytes.reserve(stat.size);
  char buffer[64 * 1024];
  for (;;) {
    const zip_int64_t n = zip_source_read(source, buffer, sizeof buffer);
    if (n < 0) {
      zip_source_close(source);
      Fail("čitanje", zip_error_strerror(zip_source_error(source)));
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::string ZipArchive(const std::vector<TZipEntry>& entries) {
  TZipErrorGuard error;
  TSourcePtr memory(zip_source_buffer_create(nullptr, 0, 0, &error.error));
  if (!memory) Fail("spremnik", zip_error_strerror(&error.error));
  TArchivePtr archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error.error));
  if (!archive) Fail("otvaranje", zip_error_strerror(&error.error));
  // The archive now holds a reference of its own; ours keeps the bytes after zip_close.
  zip_source_keep(memory.get());

  for (const TZipEntry& entry : entries) AddEntry(archive.get(), entry);
  if (zip_close(archive.get()) < 0)
    Fail("zatvaranje", zip_error_strerror(zip_get_error(archive.get())));
  archive.release();  // closed: nothing left to discard
  return ReadAll(memory.get());
}

}  // namespace kambrel
