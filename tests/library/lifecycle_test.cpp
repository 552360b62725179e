#include <windows.h>

#include <psapi.h>

#include <thread>

#include "library/library_test.h"
#include "stand_ins.h"
#include "support/imports.h"

namespace lumora::test {
namespace {

using Lifecycle = LibraryTest;

std::vector<HWND> DialogsOf(DWORD thread) {
    std::vector<HWND> dialogs;
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, "#32770", nullptr));) {
        if (GetWindowThreadProcessId(window, nullptr) == thread) dialogs.push_back(window);
    }
    return dialogs;
}

std::vector<HMODULE> LoadedModules() {
    std::vector<HMODULE> modules(1024);
    DWORD bytes = 0;
    EnumProcessModules(GetCurrentProcess(), modules.data(), modules.size() * sizeof(HMODULE), &bytes);
    modules.resize(bytes / sizeof(HMODULE));
    return modules;
}

TEST_F(Lifecycle, LoadsAndUnloadsRepeatedly) {
    for (int round = 0; round < 10; ++round) {
        VideoProcessSetParentWindow(GetDesktopWindow());
        ASSERT_NE(StandInStorageClient(), nullptr);
        EXPECT_EQ(StandInStorageClient()->OnCommand(nullptr), 1);
        VideoProcessTerminate();

        UnloadLibrary();
        EXPECT_EQ(StandInStorageClient(), nullptr);
        EXPECT_THAT(DialogsOf(GetCurrentThreadId()), testing::IsEmpty());
        PumpMessages();
    }
}

TEST_F(Lifecycle, ImportsOnlyFromWindowsAndTheHost) {
    char system[MAX_PATH];
    GetSystemDirectoryA(system, MAX_PATH);
    std::vector<std::string> fromHost;
    for (const Import& import : ImportsOf(Library())) {
        if (!fs::exists(fs::path(system) / import.library)) {
            fromHost.push_back(import.library + " " + import.function);
        }
    }
    EXPECT_THAT(fromHost, testing::IsSubsetOf({
                              "QmStorageMan.dll QmStorageManDll_Init",
                              "QmStorageMan.dll QmStorageManDll_Execute",
                              "QmStorageMan.dll QmStorageManDll_Uninit",
                              "QmVAScheDll.dll QmVASche_Release",
                              "QMImageScale.dll #4",
                          }));
}

TEST_F(Lifecycle, StartUpLoadsNoFurtherLibrary) {
    PinImportedLibraries();
    std::vector<HMODULE> expected = LoadedModules();
    expected.push_back(Library());
    EXPECT_THAT(LoadedModules(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Lifecycle, MakesItsFoldersEvenWhereFilesAreInTheWay) {
    const fs::path folders[] = {
        DataFile("Heatmap"),
        ExeFolder() / "VideoMaskData",
        ExeFolder() / "VideoSceneChangeData",
        ExeFolder() / "VideoMotionDetectionData",
        ExeFolder() / "VideoHeatmapData",
        ExeFolder() / "VideoIPCVA",
    };
    for (const fs::path& folder : folders) fs::remove_all(folder);
    WriteText(AppDataFolder() / "Castrel", "in the way");
    WriteText(folders[1], "in the way");

    Library();
    for (const fs::path& folder : folders) EXPECT_TRUE(fs::is_directory(folder)) << folder;
}

TEST_F(Lifecycle, KeepsOneHiddenPopUpThatAcknowledgesTheBroadcast) {
    VideoProcessSetParentWindow(GetDesktopWindow());
    const auto dialogs = DialogsOf(GetCurrentThreadId());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(IsWindowVisible(dialogs[0]));
    EXPECT_EQ(SendMessageA(dialogs[0], RegisterWindowMessageA("VexPasswordUpdateMSG"), 7, 1), 0);

    VideoProcessSetParentWindow(nullptr);
    EXPECT_EQ(DialogsOf(GetCurrentThreadId()), dialogs);
}

TEST_F(Lifecycle, PopUpOutlivesAnUnloadOnAnotherThreadSafely) {
    VideoProcessSetParentWindow(nullptr);
    std::thread(UnloadLibrary).join();
    PumpMessages();
    EXPECT_THAT(DialogsOf(GetCurrentThreadId()), testing::IsEmpty());
}

TEST_F(Lifecycle, TimerOutlivesAnUnloadOnAnotherThreadOnlyToKillItself) {
    // On a thread of its own, whose timers end with it.
    std::thread([] {
        ASSERT_TRUE(SceneChangeDetectionOpen(0, 0, 0));
        std::thread(UnloadLibrary).join();

        MSG tick;
        ASSERT_TRUE(GetMessageA(&tick, nullptr, WM_TIMER, WM_TIMER));
        DispatchMessageA(&tick);
        EXPECT_FALSE(KillTimer(nullptr, tick.wParam));
    }).join();
}

}  // namespace
}  // namespace lumora::test
