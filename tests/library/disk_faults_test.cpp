// A data folder that is missing or takes no writes, files that others have open, and a process that ends
// while it writes.
#include <windows.h>

#include <commdlg.h>

#include <cstring>
#include <list>
#include <thread>

#include "dialogs/heatmap_ids.h"
#include "dialogs/text_overlay_ids.h"
#include "library/every_feature.h"
#include "library/motion_dialog.h"

namespace lumora::test {
namespace {

using DiskFaults = LibraryTest;

/// Stands in for any Windows function, and does nothing but return `kResult`.
template <auto kResult, typename... Arguments>
auto Returning(decltype(kResult)(WINAPI*)(Arguments...)) {
    struct Stub {
        static decltype(kResult) WINAPI Call(Arguments...) { return kResult; }
    };
    return &Stub::Call;
}

HANDLE WINAPI OpenOnlyForReading(const char* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                                 DWORD disposition, DWORD flags, HANDLE model) {
    if (access & GENERIC_WRITE) return INVALID_HANDLE_VALUE;
    return CreateFileA(path, access, sharing, security, disposition, flags, model);
}

BOOL WINAPI WriteHalf(HANDLE file, const void* bytes, DWORD count, DWORD* written, OVERLAPPED* overlapped) {
    return WriteFile(file, bytes, count / 2, written, overlapped);
}

/// Writes the stored size of a mask, but not its mirror flag.
BOOL WINAPI RefuseMirrorFlags(const char* section, const char* key, const char* value, const char* file) {
    if (key && std::string_view(key).starts_with("RTLFlag")) return FALSE;
    return WritePrivateProfileStringA(section, key, value, file);
}

/// Stops short when it repeats the write before it: a draft goes down whole, the same bytes in place do not.
BOOL WINAPI WriteAgainHalf(HANDLE file, const void* bytes, DWORD count, DWORD* written,
                           OVERLAPPED* overlapped) {
    static Bytes last;
    const ByteView now(static_cast<const uint8_t*>(bytes), count);
    const bool again = std::ranges::equal(now, last);
    last.assign(now.begin(), now.end());
    return (again ? WriteHalf : WriteFile)(file, bytes, count, written, overlapped);
}

/// Keeps a data file open as another program might: others may write it, but while it is mapped nobody can
/// cut it shorter.
class MappedFile {
public:
    explicit MappedFile(const fs::path& name)
        : m_file(HoldOpen(name, FILE_SHARE_READ | FILE_SHARE_WRITE)),
          m_mapping(CreateFileMappingA(m_file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr)),
          m_view(MapViewOfFile(m_mapping.get(), FILE_MAP_READ, 0, 0, 0)) {
        EXPECT_TRUE(m_view) << name;
    }
    ~MappedFile() { UnmapViewOfFile(m_view); }

private:
    KernelHandle m_file, m_mapping;
    void* m_view;
};

/// Takes the place of the library's Sleep. The files in `released` are let go of during the next one.
struct Pauses {
    Pauses() { totalMs = 0; }
    ~Pauses() { released.clear(); }

    static void WINAPI Note(DWORD milliseconds) {
        totalMs += milliseconds;
        released.clear();
    }

    static inline DWORD totalMs;
    static inline std::vector<KernelHandle> released;
    const ImportHook hook{Library(), "Sleep", Note};
};

TEST_F(DiskFaults, WithoutADataFolderEveryFeatureWorksFromMemoryOrItsDefaults) {
    // At start-up the library can make no folder on a drive that is not there.
    for (const bool atStartUp : {false, true}) {
        if (atStartUp) SetEnvironmentVariableA("ProgramData", "Q:\\Nowhere");
        FakeTicks ticks(Library());
        fs::remove_all(AppDataFolder());

        AnswerWithOtherRegions();
        AddMotionDetectionCamera(0);
        EXPECT_THAT(SettingsOf(kMotionDialog).Words(), testing::HasSubstr("NoSetting 0"));
        for (const Feature& feature : kFeatures) {
            const bool offByDefault = feature.name == std::string("video change");
            EXPECT_TRUE(feature.open()) << feature.name;
            EXPECT_EQ(feature.reacts(ticks), !offByDefault) << feature.name;
        }
        EXPECT_FALSE(fs::exists(AppDataFolder()));
        UnloadLibrary();
    }
}

TEST_F(DiskFaults, ARegionThatCannotBeWrittenLeavesTheOldOneWithItsFrameSize) {
    constexpr const char* kIniFiles[] = {"VideoMaskSet.ini", "VideoSceneSet.ini", "VideoMotionSet.ini"};
    ConfigureEveryFeature();
    for (const char* file : kIniFiles) WriteIni(file, "Cam1", {{"VideoSize", "720x576"}});
    const RegionFiles older = ReadRegionFiles();
    const auto countFiles = [] { return std::distance(fs::directory_iterator(DataFile("")), {}); };
    const auto fileCount = countFiles();

    const auto answerWith = [&](const char* function, auto* replacement) {
        SCOPED_TRACE(function);
        const ImportHook fault(Library(), function, replacement);
        AnswerWithOtherRegions();
        EXPECT_EQ(ReadRegionFiles(), older);
        EXPECT_EQ(countFiles(), fileCount) << "a draft is left";
        for (const char* file : kIniFiles) EXPECT_EQ(ReadIni(file, "Cam1", "VideoSize"), "720x576") << file;
    };
    answerWith("CreateFileA", OpenOnlyForReading);
    answerWith("WriteFile", Returning<FALSE>(WriteFile));
    answerWith("WriteFile", WriteHalf);
    answerWith("FlushFileBuffers", Returning<FALSE>(FlushFileBuffers));
    answerWith("WritePrivateProfileStringA", Returning<FALSE>(WritePrivateProfileStringA));
    {
        std::vector<KernelHandle> held;
        for (const auto& [name, bytes] : older) held.push_back(HoldOpen(name));
        answerWith("MoveFileExA", Returning<FALSE>(MoveFileExA));
    }
    {
        const ImportHook fault(Library(), "WritePrivateProfileStringA", RefuseMirrorFlags);
        AnswerWithOtherRegions();
        EXPECT_EQ(ReadRegionFiles().at("VideoMask1.rgn"), older.at("VideoMask1.rgn"));
        EXPECT_EQ(ReadIni("VideoMaskSet.ini", "Cam1", "VideoSize"), "720x576");
    }

    ConfigureEveryFeature();
    FakeTicks ticks(Library());
    const ImportHook readOnlySettings(Library(), "WritePrivateProfileStringA",
                                      Returning<FALSE>(WritePrivateProfileStringA));
    AnswerWithOtherRegions();
    ExpectEveryFeatureToWork(ticks);
}

TEST_F(DiskFaults, ARegionFileThatIsOpenElsewhereIsWaitedForOrWrittenInPlace) {
    AnswerWithOtherRegions();
    const RegionFiles newer = ReadRegionFiles();
    const Pauses pauses;
    for (const bool briefly : {true, false}) {
        ConfigureEveryFeature();
        std::vector<KernelHandle> held;
        for (const auto& [name, bytes] : newer) {
            (briefly ? pauses.released : held)
                .push_back(HoldOpen(name, FILE_SHARE_READ | (briefly ? 0 : FILE_SHARE_WRITE)));
        }
        AnswerWithOtherRegions();
        EXPECT_EQ(ReadRegionFiles(), newer) << briefly;
    }

    for (const auto& [dialog, name] :
         {std::pair{kMaskDialog, "VideoMask1.rgn"}, {kSceneDialog, "VideoSceneMask1.rgn"}}) {
        pauses.released.push_back(HoldOpen(name));
        ApplyAnswer(dialog, "RgnIndex 0 RgnNo 0");
        EXPECT_FALSE(fs::exists(DataFile(name))) << name;
    }

    // The heat map's dialog writes its area file at OK, and deletes it once every area is cleared.
    constexpr char kAreaFile[] = "Heatmap/VideoHeatmapSet0.dat";
    WriteHeatmapAreas(kStandardSize, {{20, 20, 100, 80}});
    for (const bool clearing : {false, true}) {
        DialogDriver dialog(kHeatmapDialog, {});
        if (clearing) dialog.Click(IDC_HEAT_CLEAR);
        pauses.released.push_back(HoldOpen(kAreaFile));
        dialog.Click(IDC_HEAT_OK);
        EXPECT_EQ(dialog.DismissMessage(), L"") << clearing;
        EXPECT_EQ(fs::exists(DataFile(kAreaFile)), !clearing);
    }
}

TEST_F(DiskFaults, AWriteInPlaceThatCannotFinishLeavesTheOldFileWithItsKeys) {
    const std::map<std::string, std::pair<const char*, const char*>> kSizeKeys = {
        {"VideoMask1.rgn", {"VideoMaskSet.ini", "VideoSize"}},
        {"VideoMaskBlack1.rgn", {"VideoMaskSet.ini", "VideoSizeBlack"}},
        {"VideoSceneMask1.rgn", {"VideoSceneSet.ini", "VideoSize"}},
        {"VideoMotionMaskExt1.rgn", {"VideoMotionSet.ini", "VideoSize"}},
    };
    AnswerWithOtherRegions();
    const RegionFiles others = ReadRegionFiles();
    ConfigureEveryFeature();
    const RegionFiles configured = ReadRegionFiles();

    // Each file is longer in one set than in the other, so one way or the other it must be cut.
    for (const bool writesStopShort : {false, true}) {
        for (const bool toOthers : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "writes stop short " << writesStopShort << ", to others " << toOthers);
            toOthers ? ConfigureEveryFeature() : AnswerWithOtherRegions();
            for (const auto& [name, key] : kSizeKeys) WriteIni(key.first, "Cam1", {{key.second, "720x576"}});
            {
                std::list<MappedFile> held;
                for (const auto& [name, key] : kSizeKeys) held.emplace_back(name);
                std::optional<ImportHook> fault;
                if (writesStopShort) fault.emplace(Library(), "WriteFile", WriteAgainHalf);
                toOthers ? AnswerWithOtherRegions() : ConfigureEveryFeature();
            }
            const RegionFiles& older = toOthers ? configured : others;
            const RegionFiles& newer = toOthers ? others : configured;
            for (const auto& [name, bytes] : ReadRegionFiles()) {
                const auto& [ini, key] = kSizeKeys.at(name);
                const bool isOld = bytes == older.at(name);
                EXPECT_TRUE(isOld || bytes == newer.at(name)) << name;
                EXPECT_EQ(ReadIni(ini, "Cam1", key), isOld ? "720x576" : "320x240") << name;
            }
        }
    }

    // The heat map's dialog writes its area file in place too.
    constexpr char kAreaFile[] = "Heatmap/VideoHeatmapSet0.dat";
    WriteHeatmapAreas(kStandardSize, {{20, 20, 100, 80}, {200, 20, 280, 80}});
    const Bytes areas = ReadBytes(kAreaFile);
    const MappedFile held(kAreaFile);
    DialogDriver dialog(kHeatmapDialog, {});
    dialog.Click(IDC_HEAT_CLEAR);
    dialog.DrawBox({20, 20, 100, 80});
    dialog.Click(IDC_HEAT_OK);
    EXPECT_THAT(dialog.DismissMessage(), testing::StartsWith(L"Warning: The settings could not be saved"));
    EXPECT_EQ(ReadBytes(kAreaFile), areas);
}

TEST_F(DiskFaults, AnAnswerWaitsBrieflyHoweverManyFilesAreOpen) {
    std::string answer;
    std::vector<KernelHandle> held;
    for (int camera = 0; camera < 64; ++camera) {
        const std::string name = "VideoMask" + std::to_string(camera + 1) + ".rgn";
        WriteRegionBlock(name, {{0, 0, 5, 5}});
        held.push_back(HoldOpen(name));
        answer += " RgnIndex " + std::to_string(camera) + (camera % 2 ? " RgnNo 0" : " RgnNo 1 0 9 0 9");
    }
    const Pauses pauses;
    ApplyAnswer(kMaskDialog, answer);
    EXPECT_LE(pauses.totalMs, 200u);
}

TEST_F(DiskFaults, ListsOnAnotherThreadCostNoAnswer) {
    ConfigureEveryFeature();
    const Pauses noWaiting;
    const std::jthread lister([](std::stop_token stop) {
        while (!stop.stop_requested())
            EXPECT_THAT(SettingsOf(kMotionDialog).Words(), testing::HasSubstr("RgnIndex 0 9 RgnNo "));
    });
    for (int round = 0; round < 100 && !HasFailure(); ++round) {
        const bool two = round % 2;
        ApplyAnswer(kMotionDialog, two ? "RgnIndexCam 0 RgnIndex 9 RgnNo 2 0 9 0 9 20 29 0 9"
                                       : "RgnIndexCam 0 RgnIndex 9 RgnNo 1 0 9 0 9");
        EXPECT_EQ(fs::file_size(DataFile("VideoMotionMaskExt1.rgn")), 8 + RegionDataBytes(1 + two));
    }
}

TEST_F(DiskFaults, AListThatDeletesADamagedFileLosesNoRegionThatAnAnswerStores) {
    static HANDLE deleting, answerWaits;
    const KernelHandle deletingEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    const KernelHandle answerWaitsEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    deleting = deletingEvent.get();
    answerWaits = answerWaitsEvent.get();
    static DWORD answering;
    answering = GetCurrentThreadId();
    // The list stops as it deletes, until the answer has stored its region or waits to.
    const auto stopping = [](const char* path) WINAPI {
        if (GetCurrentThreadId() != answering) {
            SetEvent(deleting);
            WaitForSingleObject(answerWaits, INFINITE);
        }
        return DeleteFileA(path);
    };
    const ImportHook stop(Library(), "DeleteFileA", +stopping);
    AddMaskCamera(0);
    AddSceneChangeCamera(0);
    AddMotionDetectionCamera(0);

    const struct {
        const char *dialog, *file, *answer;
        size_t storedBytes;
    } kCases[] = {
        {kMaskDialog, "VideoMask1.rgn", "RgnIndex 0 RgnNo 1 0 9 0 9", 4 + RegionDataBytes(1)},
        {kSceneDialog, "VideoSceneMask1.rgn", "RgnIndex 0 RgnNo 1 0 9 0 9", 4 + RegionDataBytes(1)},
        {kMotionDialog, "VideoMotionMaskExt1.rgn", "RgnIndexCam 0 RgnIndex 9 RgnNo 1 0 9 0 9",
         8 + RegionDataBytes(1)},
    };
    for (const auto& [dialog, file, answer, storedBytes] : kCases) {
        ResetEvent(deleting);
        ResetEvent(answerWaits);
        WriteText(file, "short");
        std::thread lister([&] { SettingsOf(dialog); });
        WaitForSingleObject(deleting, INFINITE);
        {
            const LockWaits waits(Library(), answerWaits);
            ApplyAnswer(dialog, answer);
        }
        SetEvent(answerWaits);
        lister.join();
        EXPECT_EQ(fs::exists(DataFile(file)) ? fs::file_size(DataFile(file)) : 0, storedBytes) << file;
    }
}

TEST_F(DiskFaults, AnAnswerThatCannotBeSavedSendsOneDebugText) {
    static int texts;
    const auto count = [](const char* text)
                           WINAPI { texts += std::strstr(text, "could not save") != nullptr; };
    const ImportHook debugger(Library(), "OutputDebugStringA", +count);
    const std::pair<const char*, const char*> answers[] = {
        {kMaskDialog, "RgnIndex 0 RgnNo 1 0 9 0 9 RgnIndexBlack 0 RgnNo 1 0 9 0 9"},
        {kMaskDialog, "ApplyProtection 0 1"},
        {kMaskDialog, "Blur 0 1"},
        {kSceneDialog, "RgnIndex 0 RgnNo 1 0 9 0 9"},
        {kSceneDialog, "WavePath Bell.wav"},
        {kSceneDialog, "DelayTime 0 9"},
        {kMotionDialog, "RgnIndexCam 0 RgnIndexCam 1"},
        {kMotionDialog, "Denoisy 0 1 1"},
        {kHeatmapDialog, "Apply 0 1 Apply 1 1"},
    };
    for (const bool hasFolder : {true, false}) {
        fs::current_path(ExeFolder());
        if (!hasFolder) fs::remove_all(AppDataFolder());
        for (const auto& [dialog, answer] : answers) {
            texts = 0;
            ApplyAnswer(dialog, answer);
            EXPECT_EQ(texts, hasFolder ? 0 : 1) << dialog << ' ' << answer;
        }
    }
}

TEST_F(DiskFaults, ADialogWarnsOnceOfEachSaveThatFailsAndGoesOn) {
    const auto expectWarning = [](DialogDriver& dialog) {
        EXPECT_THAT(dialog.DismissMessage(),
                    testing::StartsWith(L"Warning: The settings could not be saved"));
    };
    const auto expectWarningAndEnd = [&](DialogDriver& dialog, int ok) {
        dialog.Click(ok);
        dialog.Screenshot("not-saved");
        expectWarning(dialog);
        return dialog.Answer().has_value();
    };
    constexpr char kTwoCameras[] = "CamIndex 0 Gate CamIndex 1 Yard";
    {
        WriteText("Heatmap/VideoHeatmapSet0.dat", "");
        const KernelHandle held = HoldOpen("Heatmap/VideoHeatmapSet0.dat");
        DialogDriver dialog(kHeatmapDialog, kTwoCameras);
        EXPECT_TRUE(expectWarningAndEnd(dialog, IDC_HEAT_OK));
    }

    const FileSetAside noTexts(ExeFolder() / "Lumora.xml");
    const ImportHook readOnly(Library(), "WritePrivateProfileStringA",
                              Returning<FALSE>(WritePrivateProfileStringA));
    for (const auto& [name, ok] : {std::pair{kHeatmapDialog, IDC_HEAT_OK}, {kIpcvaDialog, IDOK}}) {
        DialogDriver dialog(name, kTwoCameras);
        dialog.Select(IDC_CAMERA_LIST, 1);
        expectWarning(dialog);
        EXPECT_EQ(expectWarningAndEnd(dialog, ok), ok == IDC_HEAT_OK);
    }
    {
        constexpr BOOL kFirstSound = 32771;
        const ImportHook menu(Library(), "TrackPopupMenu", Returning<kFirstSound>(TrackPopupMenu));
        MotionDialogDriver dialog(2);
        dialog.Click(IDC_MOTION_SOUND);
        for (const int button : {IDC_MOTION_SOUND_MENU, IDC_MOTION_RECORD_ALL}) {
            dialog.Click(button);
            expectWarning(dialog);
        }
        EXPECT_TRUE(expectWarningAndEnd(dialog, IDOK));
    }
    const ImportHook chooser(Library(), "ChooseFontA", Returning<TRUE>(ChooseFontA));
    DialogDriver dialog([] { VideoProcessTextOverlayUI(0, GetDesktopWindow(), 0); });
    dialog.Click(IDC_OVERLAY_FONT);
    expectWarning(dialog);
    expectWarningAndEnd(dialog, IDOK);
}

/// Ends the process halfway through the library's nth write, counted from 0.
void EndDuringWrite(int nth) {
    static int writesLeft;
    struct Fault {
        static BOOL WINAPI Write(HANDLE file, const void* bytes, DWORD count, DWORD* written,
                                 OVERLAPPED* at) {
            if (writesLeft-- > 0) return WriteFile(file, bytes, count, written, at);
            WriteHalf(file, bytes, count, written, at);
            ExitProcess(0);
        }
    };
    writesLeft = nth;
    const ImportHook fault(Library(), "WriteFile", Fault::Write);
    for (const Feature& feature : kFeatures) feature.open();
    AnswerWithOtherRegions();
}

TEST_F(DiskFaults, AProcessThatEndsDuringAnAnswerLeavesEachRegionFileOldOrNew) {
    AnswerWithOtherRegions();
    const RegionFiles newer = ReadRegionFiles();
    ConfigureEveryFeature();
    const RegionFiles older = ReadRegionFiles();

    for (int nth = 0; nth < std::ssize(older); ++nth) {
        ConfigureEveryFeature();
        EXPECT_EXIT(EndDuringWrite(nth), testing::ExitedWithCode(0), "");
        ExpectEachOldOrNew(older, newer);
    }

    UnloadLibrary();
    AnswerWithOtherRegions();
    EXPECT_EQ(ReadRegionFiles(), newer) << "a draft that was left behind is no obstacle";
}

}  // namespace
}  // namespace lumora::test
