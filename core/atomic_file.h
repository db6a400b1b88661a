#pragma once
// The one way the program writes a file (project files, Word documents,
// figures): the bytes go to a temporary file in the target's folder, reach
// the disk, and only then take the target's name. A reader sees the old file
// or the whole new one, never part of it; a failure (a full disk, a missing
// or read-only folder) leaves the old file as it was and no temporary file.
// A file or folder that nobody may write is refused to the superuser too.
#include <string>
#include <string_view>

namespace kambrel {

// Replaces the file at `path` with `bytes`, or creates it. An existing file
// keeps its permissions; a new one gets 0666 less the umask, like any file the
// user creates. Through a symbolic link the file it points to is replaced and
// the link stays. A file the user may not write is refused, not replaced,
// though the folder would allow it. False with a Croatian `error` naming the
// file and the reason.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

enum class TCreateResult {
  Created,
  NameTaken,  // something of that name exists; nothing was written
  Failed,     // `error` says why
};

// Writes `bytes` as a new file at `path`, never replacing anything that has
// that name, however close in time the two writes are.
TCreateResult CreateNewFile(const std::string& path, std::string_view bytes, std::string& error);

// Creates the folder `path` and the folders above it that are missing, for
// files to be written into; an existing folder is fine. False with a Croatian
// `error` naming the folder and the reason.
bool CreateFolders(const std::string& path, std::string& error);

// Called once at the start of a program that writes files. Past a file-size
// limit (ulimit -f) the system would kill the program by SIGXFSZ in the middle
// of a write, with no message and the temporary file left; ignored, the write
// fails with EFBIG and the writer reports it and cleans up.
void IgnoreFileSizeSignal();

}  // namespace kambrel
