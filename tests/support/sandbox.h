#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/bytes.h"
#include "formats/region_data.h"
#include "platform/handles.h"
#include "portable/printers.h"

namespace lumora::test {

namespace fs = std::filesystem;

/// Gives each test an empty common application-data folder, and stand-in libraries that remember nothing.
class SandboxTest : public testing::Test {
protected:
    SandboxTest();
    ~SandboxTest() override;
};

/// The folder of the test program, which plays the host.
fs::path ExeFolder();
fs::path AppDataFolder();

/// A path in the data folder. The functions below take names in it, or absolute paths.
fs::path DataFile(const fs::path& name);

void WriteBytes(const fs::path& name, ByteView bytes);
void WriteText(const fs::path& name, const std::string& text);
Bytes ReadBytes(const fs::path& name);

void WriteRegionBlock(const fs::path& name, const RectList& rects);
void WriteLevelRecords(const fs::path& name, const std::vector<LevelRecord>& records);

/// The first heat map's area file, drawn at `drawingSize`.
void WriteHeatmapAreas(Size drawingSize, const RectList& rects);

using IniValues = std::initializer_list<std::pair<const char*, std::string>>;
void WriteIni(const fs::path& name, const std::string& section, IniValues values);

constexpr char kMissing[] = "<missing>";

/// kMissing if the key is not there.
std::string ReadIni(const fs::path& name, const std::string& section, const char* key);

/// Keeps the file from being replaced or deleted, and from being written unless that is shared.
KernelHandle HoldOpen(const fs::path& name, DWORD sharing = FILE_SHARE_READ);

/// Moves a file out of the way, if it exists, and puts it back afterwards.
class FileSetAside {
public:
    explicit FileSetAside(fs::path path);
    ~FileSetAside();

private:
    fs::path m_path;
    fs::path m_aside;
};

/// Dispatches the calling thread's messages until none is left.
void PumpMessages();

}  // namespace lumora::test
