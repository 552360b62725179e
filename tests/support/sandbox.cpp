#include "support/sandbox.h"

#include <windows.h>

#include <fstream>

#include "base/cameras.h"
#include "stand_ins.h"

namespace lumora::test {
namespace {

fs::path WithFolder(const fs::path& name) {
    const fs::path path = DataFile(name);
    fs::create_directories(path.parent_path());
    return path;
}

}  // namespace

SandboxTest::SandboxTest() {
    // The library leaves the current directory in one of its folders, which would keep that from going.
    fs::current_path(ExeFolder());
    fs::remove_all(AppDataFolder());
    fs::create_directories(AppDataFolder());
    SetEnvironmentVariableW(L"ProgramData", AppDataFolder().c_str());
}

SandboxTest::~SandboxTest() {
    StandInSetCommandSink(nullptr, nullptr);
    for (int camera = 0; camera < kHeatmapCameraCount; ++camera) StandInSetPicture(camera, nullptr, 0, 0);
}

fs::path ExeFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
}

fs::path AppDataFolder() {
    return fs::temp_directory_path() / "LumoraTests";
}

fs::path DataFile(const fs::path& name) {
    return AppDataFolder() / "Castrel" / "VAData" / name;
}

void WriteBytes(const fs::path& name, ByteView bytes) {
    WriteText(name, {bytes.begin(), bytes.end()});
}

void WriteText(const fs::path& name, const std::string& text) {
    std::ofstream(WithFolder(name), std::ios::binary) << text;
}

Bytes ReadBytes(const fs::path& name) {
    std::ifstream file(DataFile(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteRegionBlock(const fs::path& name, const RectList& rects) {
    Bytes bytes;
    AppendRegionBlock(bytes, rects);
    WriteBytes(name, bytes);
}

void WriteLevelRecords(const fs::path& name, const std::vector<LevelRecord>& records) {
    Bytes bytes;
    for (const LevelRecord& record : records) AppendLevelRecord(bytes, record.level, record.rects);
    WriteBytes(name, bytes);
}

void WriteHeatmapAreas(Size drawingSize, const RectList& rects) {
    Bytes bytes;
    AppendBytes(bytes, drawingSize);
    AppendRegionBlock(bytes, rects);
    WriteBytes("Heatmap/VideoHeatmapSet0.dat", bytes);
}

void WriteIni(const fs::path& name, const std::string& section, IniValues values) {
    const std::string path = WithFolder(name).string();
    for (const auto& [key, value] : values) {
        ASSERT_TRUE(WritePrivateProfileStringA(section.c_str(), key, value.c_str(), path.c_str()));
    }
}

std::string ReadIni(const fs::path& name, const std::string& section, const char* key) {
    char value[1024];
    GetPrivateProfileStringA(section.c_str(), key, kMissing, value, sizeof value,
                             DataFile(name).string().c_str());
    return value;
}

KernelHandle HoldOpen(const fs::path& name, DWORD sharing) {
    return KernelHandle(
        CreateFileW(DataFile(name).c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr));
}

FileSetAside::FileSetAside(fs::path path) : m_path(std::move(path)), m_aside(m_path.string() + ".aside") {
    // One left by a test that crashed is the original.
    if (fs::exists(m_path) && !fs::exists(m_aside)) fs::rename(m_path, m_aside);
}

FileSetAside::~FileSetAside() {
    fs::remove(m_path);
    if (fs::exists(m_aside)) fs::rename(m_aside, m_path);
}

void PumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

}  // namespace lumora::test
