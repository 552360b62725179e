#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"

namespace lumora {

/// The full path of the host executable.
std::string GetExePath();

/// Its folder, without a trailing backslash.
std::string GetExeDirectory();

/// The common application-data folder, without a trailing backslash; empty if it is unknown.
std::string GetCommonAppDataDirectory();

/// Makes the folder, deleting a file of that name if one is in the way.
void MakeFolder(const std::string& path);

/// Makes the missing folders of a path and deletes nothing. Returns the path without doubled or trailing
/// backslashes, but for the two that begin a network path.
std::string MakeFolderChain(const char* path);

/// MakeFolder, and makes it the current directory.
void EnterNewFolder(const std::string& path);

/// The first `maxBytes` of a file; nothing if it cannot be opened.
std::optional<Bytes> ReadFileBytes(const std::string& path, size_t maxBytes);

/// The whole file; nothing if it cannot be opened or is longer than `maxBytes`, when none of it is read.
std::optional<Bytes> ReadWholeFile(const std::string& path, size_t maxBytes);

/// 0 for a missing file.
uint64_t FileLength(const std::string& path);

/// How long a save may wait, over all of its files, for others to close them. Frames may be waiting for it.
class Patience {
public:
    /// Pauses before another try. False, at once, when the time is used up.
    bool Wait();

private:
    int m_leftMs = 150;
};

/// Writes beside the file and swaps the result in, so that a crash leaves the old file or the new one. A file
/// that somebody keeps open cannot be swapped, and is written in place if they allow that; a write in place
/// that cannot finish puts the old bytes back.
bool ReplaceFileBytes(const std::string& path, ByteView bytes, Patience& patience);

/// True if the file is gone, or was never there.
bool RemoveFile(const std::string& path);
bool RemoveFile(const std::string& path, Patience& patience);

}  // namespace lumora
