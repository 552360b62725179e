#include "internals/app_test.h"

#include <cstring>

#include "lumora/general.h"
#include "runtime/region_files.h"

namespace lumora::test {
namespace {

using App = AppTest;

TEST_F(App, CameraNamesAreCutAndBadOnesIgnored) {
    VideoProcessSetCameraName(0, std::string(300, 'x').c_str());
    VideoProcessSetCameraName(3, nullptr);
    VideoProcessSetCameraName(-1, "below");
    VideoProcessSetCameraName(64, "above");
    EXPECT_EQ(theApp.m_szCameraName[0], std::string(255, 'x'));
    EXPECT_EQ(theApp.m_szCameraName[3], "Cam 4");
}

TEST_F(App, RemoteViewerAndVideoWallGetNoPopUp) {
    static std::string exePath;
    const auto getPath = [](HMODULE, char* path, DWORD)
                             WINAPI { return std::strlen(std::strcpy(path, exePath.c_str())); };
    const ImportHook hook(ThisModule(), "GetModuleFileNameA", +getPath);

    for (const auto& [name, popUp] :
         {std::pair{"farwatch.exe", false}, {"MyWallGrid.EXE", false}, {"a.exe", true}}) {
        exePath = (AppDataFolder() / name).string();
        Restart();
        VideoProcessSetParentWindow(nullptr);
        EXPECT_EQ(FindWindowA("#32770", nullptr) != nullptr, popUp) << name;
    }
}

TEST_F(App, LayoutNeedsARightToLeftSystemAndALanguageFileAndIsDecidedOnce) {
    EXPECT_EQ(theApp.GetLanguageLayout(), 0);

    const FakeSystemLanguage hebrew(ThisModule(), kHebrew);
    EXPECT_EQ(theApp.GetLanguageLayout(), 0);
    Restart();
    EXPECT_EQ(theApp.GetLanguageLayout(), 1);

    const FileSetAside noFile(ExeFolder() / "Lumora.xml");
    EXPECT_EQ(theApp.GetLanguageLayout(), 1);
    Restart();
    EXPECT_EQ(theApp.GetLanguageLayout(), 0);
}

TEST_F(App, AFailedWriteLeavesTheOldRegionFileWhole) {
    const RectList old = {{1, 2, 3, 4}};
    const RectList next = {{0, 0, 9, 9}, {0, 9, 5, 20}};
    const RegionFile file = RegionFile::Mask(2);
    Patience patience;
    ASSERT_TRUE(file.Write(old, patience));

    const auto writeHalf = [](HANDLE, const void*, DWORD size, DWORD* written, OVERLAPPED*) WINAPI {
        *written = size / 2;
        return TRUE;
    };
    {
        const ImportHook diskFull(ThisModule(), "WriteFile", +writeHalf);
        EXPECT_FALSE(file.Write(next, patience));
    }
    EXPECT_EQ(file.Read(RegionFile::IfInvalid::Keep).rects, old);
    EXPECT_FALSE(fs::exists(DataFile("VideoMask3.rgn.new")));

    EXPECT_TRUE(file.Write(next, patience));
    EXPECT_EQ(file.Read(RegionFile::IfInvalid::Keep).rects, next);
}

}  // namespace
}  // namespace lumora::test
