#include "platform/files.h"

#include <windows.h>

#include <shlobj.h>

#include "platform/handles.h"

namespace lumora {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

KernelHandle Open(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
    HANDLE file =
        CreateFileA(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return KernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool WriteAt(HANDLE file, int64_t offset, ByteView bytes) {
    DWORD written = 0;
    return SetFilePointerEx(file, {.QuadPart = offset}, nullptr, FILE_BEGIN) &&
           WriteFile(file, bytes.data(), bytes.size(), &written, nullptr) && written == bytes.size();
}

bool CutAt(HANDLE file, int64_t length) {
    return SetFilePointerEx(file, {.QuadPart = length}, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

/// An existing file is cut to length afterwards, not emptied first, so that no reader finds it empty.
bool WriteToDisk(const std::string& path, ByteView bytes) {
    const KernelHandle file = Open(path, GENERIC_WRITE, 0, OPEN_ALWAYS);
    return file && WriteAt(file.get(), 0, bytes) && CutAt(file.get(), bytes.size()) &&
           FlushFileBuffers(file.get());
}

/// For a file that others keep open. Whatever stops the write, a write that stops short or a file that is
/// mapped and so cannot be cut, the bytes that it covered and the old length are put back.
bool WriteInPlace(const std::string& path, ByteView bytes) {
    const KernelHandle file = Open(path, GENERIC_READ | GENERIC_WRITE, kShareAll, OPEN_EXISTING);
    LARGE_INTEGER length;
    if (!file || !GetFileSizeEx(file.get(), &length)) return false;
    Bytes old(std::min<uint64_t>(length.QuadPart, bytes.size()));
    DWORD read = 0;
    if (!ReadFile(file.get(), old.data(), old.size(), &read, nullptr) || read != old.size()) return false;

    if (WriteAt(file.get(), 0, bytes) && FlushFileBuffers(file.get()) && CutAt(file.get(), bytes.size()))
        return true;
    WriteAt(file.get(), 0, old) && CutAt(file.get(), length.QuadPart) && FlushFileBuffers(file.get());
    return false;
}

// In double-byte code pages the second byte of a character can look like a backslash.
size_t LastBackslash(const std::string& path) {
    size_t last = std::string::npos;
    for (const char* at = path.c_str(); *at; at = CharNextA(at)) {
        if (*at == '\\') last = at - path.c_str();
    }
    return last;
}

std::optional<Bytes> ReadUpTo(const std::string& path, size_t maxBytes, bool onlyWhole) {
    const KernelHandle file = Open(path, GENERIC_READ, kShareAll, OPEN_EXISTING);
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size)) return std::nullopt;
    if (onlyWhole && static_cast<uint64_t>(size.QuadPart) > maxBytes) return std::nullopt;

    Bytes bytes(std::min<uint64_t>(size.QuadPart, maxBytes));
    DWORD read = 0;
    // A failed read must not pass for a short file, which its reader might delete as invalid.
    if (!ReadFile(file.get(), bytes.data(), bytes.size(), &read, nullptr)) return std::nullopt;
    bytes.resize(read);
    return bytes;
}

}  // namespace

std::string GetExePath() {
    char path[MAX_PATH + 1] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

std::string GetExeDirectory() {
    const std::string path = GetExePath();
    const size_t end = LastBackslash(path);
    return end == std::string::npos ? "" : path.substr(0, end);
}

std::string GetCommonAppDataDirectory() {
    // The shell defines the folder as this variable. Asking the shell itself is the last resort: this runs
    // under the loader lock, and the shell loads further libraries to answer.
    char buffer[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableA("ProgramData", buffer, MAX_PATH);
    if ((length == 0 || length >= MAX_PATH) &&
        SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, buffer) != S_OK) {
        return {};
    }
    std::string folder = buffer;
    if (!folder.empty() && LastBackslash(folder) == folder.size() - 1) folder.pop_back();
    return folder;
}

void MakeFolder(const std::string& path) {
    if (!CreateDirectoryA(path.c_str(), nullptr) && DeleteFileA(path.c_str()))
        CreateDirectoryA(path.c_str(), nullptr);
}

std::string MakeFolderChain(const char* path) {
    const auto takeName = [&] {
        const char* begin = path;
        while (*path && *path != '\\') path = CharNextA(path);
        return std::string_view(begin, path);
    };

    std::string chain(std::string_view(path).starts_with("\\\\") ? "\\" : takeName());
    while (*path++) {
        const std::string_view name = takeName();
        if (!name.empty()) CreateDirectoryA(chain.append("\\").append(name).c_str(), nullptr);
    }
    return chain;
}

void EnterNewFolder(const std::string& path) {
    MakeFolder(path);
    SetCurrentDirectoryA(path.c_str());
}

std::optional<Bytes> ReadFileBytes(const std::string& path, size_t maxBytes) {
    return ReadUpTo(path, maxBytes, false);
}

std::optional<Bytes> ReadWholeFile(const std::string& path, size_t maxBytes) {
    return ReadUpTo(path, maxBytes, true);
}

uint64_t FileLength(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA file;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file)) return 0;
    return uint64_t{file.nFileSizeHigh} << 32 | file.nFileSizeLow;
}

bool Patience::Wait() {
    constexpr int kPauseMs = 15;
    if (m_leftMs < kPauseMs) return false;
    m_leftMs -= kPauseMs;
    Sleep(kPauseMs);
    return true;
}

bool ReplaceFileBytes(const std::string& path, ByteView bytes, Patience& patience) {
    const std::string draft = path + ".new";
    const bool drafted = WriteToDisk(draft, bytes);
    if (drafted) {
        do {
            if (MoveFileExA(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return true;
        } while (patience.Wait());
    }
    RemoveFile(draft);
    // A disk that had no room for the draft would spoil the old file too.
    return drafted && WriteInPlace(path, bytes);
}

bool RemoveFile(const std::string& path) {
    return DeleteFileA(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND ||
           GetLastError() == ERROR_PATH_NOT_FOUND;
}

bool RemoveFile(const std::string& path, Patience& patience) {
    while (!RemoveFile(path)) {
        if (!patience.Wait()) return false;
    }
    return true;
}

}  // namespace lumora
