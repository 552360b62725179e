/*
 * Tests how the library comes and goes within a process: repeated loads, its imports, exit with a
 * camera open, the folders it makes, and the pop-up and timer it leaves on a thread. Calling an
 * export or Library() loads it, and the tests then compare what the process has, such as modules,
 * dialogs or folders. Some unload from a second thread, because windows and timers belong to the
 * thread that made them.
 */
#include <windows.h>

#include <psapi.h>

#include <thread>

#include "library/library_test.h"
#include "stand_ins.h"
#include "support/failing_heap.h"
#include "support/imports.h"

namespace lumora::test {
namespace {

using Lifecycle = LibraryTest;

std::vector<HWND> DialogsOf(DWORD thread) {
    std::vector<HWND> dialogs;
    // Each window found is the place from which the next search goes on, so this walks all
    // top-level windows of the system's dialog class and ends at null.
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, "#32770", nullptr));) {
        if (GetWindowThreadProcessId(window, nullptr) == thread) dialogs.push_back(window);
    }
    return dialogs;
}

std::vector<HMODULE> LoadedModules() {
    std::vector<HMODULE> modules(1024);
    DWORD bytes = 0;
    EnumProcessModules(GetCurrentProcess(), modules.data(), modules.size() * sizeof(HMODULE), &bytes);
    // The size comes back in bytes: 1200 bytes with 4-byte handles are 300 modules.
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
        // A library without a file in the system folder counts as the host's. The subset check
        // below lets an import disappear but not a new one appear.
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
    // Taken after the imports are pinned and before the library loads, so the library itself is
    // the only addition that the comparison allows.
    std::vector<HMODULE> expected = LoadedModules();
    expected.push_back(Library());
    EXPECT_THAT(LoadedModules(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(Lifecycle, ThrowsAndUnloadsWheneverTheCompilersSharedRuntimeComesAndGoes) {
    constexpr char kRuntime[] = "libgcc_s_dw2-1.dll";
    const auto loadRuntime = [&] {
        const HMODULE runtime = LoadLibraryExW((ExeFolder() / "codec" / kRuntime).c_str(), nullptr,
                                               LOAD_WITH_ALTERED_SEARCH_PATH);
        EXPECT_TRUE(runtime);
        return runtime;
    };
    const auto expectToCatch = [] {
        FailingHeap(Library()).RunsShort(0, FailingHeap::Shortage::Lasting,
                                         [] { EXPECT_FALSE(MotionDetectionOpen(0, 0, 0)); });
    };
    PinImportedLibraries();
    for (const bool comesFirst : {true, false}) {
        for (const bool goesFirst : {true, false}) {
            if (!comesFirst) Library();
            const HMODULE runtime = loadRuntime();
            expectToCatch();
            // Where the library goes first, the second expectToCatch loads it again with the
            // runtime already gone; otherwise the library stays loaded and loses the runtime under
            // its feet.
            if (!goesFirst) UnloadLibrary();
            FreeLibrary(runtime);
            FreeLibrary(runtime);  // It holds a reference to itself.
            EXPECT_FALSE(GetModuleHandleA(kRuntime));
            expectToCatch();
            UnloadLibrary();
        }
    }
}

// Other threads have been killed by then, perhaps in the middle of using what would be destroyed.
TEST_F(Lifecycle, DestroysNoFeatureWhenTheProcessExits) {
    const auto exitWithACameraOpen = [] {
        // Static, so that the lambdas reach it without a capture and still convert to plain
        // function pointers.
        static void* watched;
        const auto allocate = [](size_t bytes) {
            void* block = std::malloc(bytes);
            if (bytes == 320 * 240) watched = block;
            return block;
        };
        const auto release = [](void* block) {
            if (block == watched) TerminateProcess(GetCurrentProcess(), 1);
            std::free(block);
        };
        const ImportHook allocations(Library(), "malloc", +allocate);
        MotionDetectionOpen(0, 0, 0);
        // Hooked only after the open, so a block released while opening does not end the process.
        // The exit code tells the outcome: 0 if the watched block of 76,800 bytes survives the
        // exit, 1 if it is freed, 2 if no such block was ever allocated and the test would prove
        // nothing.
        const ImportHook releases(Library(), "free", +release);
        ExitProcess(watched ? 0 : 2);
    };
    EXPECT_EXIT(exitWithACameraOpen(), testing::ExitedWithCode(0), "");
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
    // They have to go first: a plain file can then take the place of folders[1], and folders found
    // afterwards are ones the library made.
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

    // A second call with another parent must not make a second dialog: the same single handle is
    // expected.
    VideoProcessSetParentWindow(nullptr);
    EXPECT_EQ(DialogsOf(GetCurrentThreadId()), dialogs);
}

TEST_F(Lifecycle, ThePopUpLeavesFocusAndActivationAlone) {
    const Owned<HWND, DestroyWindow> host(
        CreateWindowA("Edit", "", WS_POPUP | WS_VISIBLE, 0, 0, 99, 99, nullptr, nullptr, nullptr, nullptr));
    SetFocus(host.get());
    VideoProcessSetParentWindow(host.get());
    EXPECT_EQ(GetFocus(), host.get());
    EXPECT_EQ(GetActiveWindow(), host.get());
}

TEST_F(Lifecycle, PopUpOutlivesAnUnloadOnAnotherThreadSafely) {
    VideoProcessSetParentWindow(nullptr);
    // DestroyWindow works only on the thread that made the window, so the unloading thread cannot
    // remove the pop-up. It has to go while this thread pumps its messages.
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
        // KillTimer fails for a timer that no longer exists, so false shows that the tick has
        // already ended its own timer.
        EXPECT_FALSE(KillTimer(nullptr, tick.wParam));
    }).join();
}

}  // namespace
}  // namespace lumora::test
