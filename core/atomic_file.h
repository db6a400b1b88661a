#pragma once
// The one way the program writes a file (project files, Word documents,
// figures): the bytes go to a temporary file in the target's folder, reach
// the disk, and only then take the target's name. A reader sees the old file
// or the whole new one, never part of it; a failure (a full disk, a missing
// or read-only folder) leaves the old file as it was and no temporary file.
#include <string>
#include <string_view>

namespace kambrel {

// Replaces the file at `path` with `bytes`, or creates it. An existing file
// keeps its permissions; a new one gets 0666 less the umask, like any file the
// user creates. Through a symbolic link the file it points to is replaced and
// the link stays. False with a Croatian `error` naming the file and the reason.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

enum class TCreateResult {
  Created,
  NameTaken,  // something of that name exists; nothing was written
  Failed,     // `error` says why
};

// Writes `bytes` as a new file at `path`, never replacing anything that has
// that name, however close in time the two writes are.
TCreateResult CreateNewFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace kambrel
