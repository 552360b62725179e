// A data folder that is missing or takes no writes, and a process that ends while it writes.
#include "library/every_feature.h"

namespace lumora::test {
namespace {

using DiskFaults = LibraryTest;

/// Stands in for any Windows function that fails with `kResult`.
template <auto kResult, typename... Arguments>
auto Failing(decltype(kResult)(WINAPI*)(Arguments...)) {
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
    answerWith("WriteFile", Failing<FALSE>(WriteFile));
    answerWith("WriteFile", WriteHalf);
    answerWith("FlushFileBuffers", Failing<FALSE>(FlushFileBuffers));
    answerWith("MoveFileExA", Failing<FALSE>(MoveFileExA));

    ConfigureEveryFeature();
    FakeTicks ticks(Library());
    const ImportHook readOnlySettings(Library(), "WritePrivateProfileStringA",
                                      Failing<FALSE>(WritePrivateProfileStringA));
    AnswerWithOtherRegions();
    ExpectEveryFeatureToWork(ticks);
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
