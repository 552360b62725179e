// What a host relies on in every feature alike: the names that it imports, the locks, the file's version.
#include <future>
#include <regex>

#include "library/every_feature.h"
#include "support/imports.h"

namespace lumora::test {
namespace {

using Boundary = LibraryTest;

TEST_F(Boundary, EachMicrosoftNameLeadsToItsOwnMember) {
    // Constructors go through functions of their own, and are left to the clients in tests/abi.
    const std::regex member(R"(\?(\?1|\?4|(\w+)@)(\w+)@@.*)");
    const auto counted = [](const std::string& name) { return std::to_string(name.size()) + name; };
    const std::vector<std::string> names = ExportsOf(Library());
    int checked = 0;
    for (const std::string& name : names) {
        std::smatch parts;
        if (!std::regex_match(name, parts, member)) continue;
        const std::string gnuName = "_ZN" + counted(parts[3]) +
                                    (parts[1] == "?1"   ? "D1"
                                     : parts[1] == "?4" ? "aS"
                                                        : counted(parts[2]));
        const auto twin =
            std::ranges::find_if(names, [&](auto& other) { return other.starts_with(gnuName); });
        ASSERT_NE(twin, names.end()) << name;
        EXPECT_EQ(GetProcAddress(Library(), name.c_str()), GetProcAddress(Library(), twin->c_str())) << name;
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

TEST_F(Boundary, ACallHoldsUpOthersForItsOwnCameraOnly) {
    using namespace std::chrono_literals;
    using Call = void (*)(int camera);
    static TestFrame frame;
    static Call close;
    static std::future<void> sameCamera;

    // Each engine's call reads the clock under its lock.
    const auto meanwhile = []() WINAPI -> DWORD {
        if (sameCamera.valid()) return 0;
        std::async(std::launch::async, close, 1).get();
        sameCamera = std::async(std::launch::async, close, 0);
        EXPECT_EQ(sameCamera.wait_for(200ms), std::future_status::timeout);
        return 0;
    };
    const std::pair<Call, Call> features[] = {
        {[](int c) { MotionDetection(c, frame.data(), 320, 240); }, [](int c) { MotionDetectionClose(c); }},
        {[](int c) { MotionHeatmap(c, frame.data(), 320, 240); }, [](int c) { MotionHeatmapClose(c); }},
        {[](int c) { SceneChangeDetection(c, frame.data(), 320, 240, nullptr); },
         [](int c) { SceneChangeDetectionClose(c); }},
    };
    for (const Feature& feature : kFeatures) feature.open();
    const ImportHook clock(Library(), "GetTickCount", +meanwhile);
    for (const auto& feature : features) {
        close = feature.second;
        feature.first(0);
        sameCamera.get();
    }
}

TEST_F(Boundary, TheFileHasAVersionAndNoSymbols) {
    const fs::path file = ExeFolder() / "Lumora.dll";
    Bytes resource(GetFileVersionInfoSizeW(file.c_str(), nullptr));
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, resource.size(), resource.data()));
    VS_FIXEDFILEINFO* version;
    UINT size;
    ASSERT_TRUE(VerQueryValueW(resource.data(), L"\\", reinterpret_cast<void**>(&version), &size));
    EXPECT_GE(HIWORD(version->dwFileVersionMS), 1);
    EXPECT_EQ(HeadersOf(reinterpret_cast<char*>(Library())).FileHeader.NumberOfSymbols, 0u);
}

}  // namespace
}  // namespace lumora::test
