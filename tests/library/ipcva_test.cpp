/*
 * Checks the switches that IPCVA_GetState reports for a camera, read as one digit per switch,
 * against the ini files and the camera's type. One test varies the kind of camera and looks only
 * at the first digit; the other changes the type through SetCameraType and follows the whole
 * string. Both write the files first and ask afterwards.
 */
#include "library/library_test.h"

namespace lumora::test {
namespace {

using IpCamera = LibraryTest;

constexpr char kIni[] = "VideoIPCVASet.ini";

std::string State(int camera) {
    unsigned char* switches = nullptr;
    int count = 0;
    IPCVA_GetState(camera, &switches, &count);
    std::string state;
    for (int i = 0; i < count; ++i) state += char('0' + switches[i]);
    return state;
}

TEST_F(IpCamera, BuiltInMotionDependsOnTheKindOfCamera) {
    const struct {
        const char* key;
        const char* value;
        std::string expected;  // never set; never set, but with motion settings saved; then 1, 0 and -5
    } kinds[] = {
        {"BrandID", "217", "00000"},      {"BrandID", "218", "00100"},      {"IsUBrandCamera", "1", "10100"},
        {"IsUBrandCamera", "2", "00100"}, {"IsUBrandCamera", "3", "00000"}, {"IsQMProduct", "7", "10100"},
    };
    for (int camera = 70; const auto& [key, value, expected] : kinds) {
        const std::string section = "Cam" + std::to_string(camera + 1);
        WriteIni(AppDataFolder() / "Castrel/Common/IPCameraSetting.ini", "CH" + std::to_string(camera),
                 {{key, value}});
        WriteIni("VideoMotionSet.ini", section, {{"Apply", "1"}});
        std::string seen(1, State(camera)[0]);
        // Once this key is saved too, a camera with IsUBrandCamera 1 no longer starts switched on:
        // its digit goes from 1 to 0 before ApplyMotion is ever written.
        WriteIni("VideoMotionSet.ini", section, {{"ApplyTurbo", "0"}});
        seen += State(camera)[0];
        for (const char* stored : {"1", "0", "-5"}) {
            WriteIni(kIni, section, {{"ApplyMotion", stored}});
            seen += State(camera)[0];
        }
        EXPECT_EQ(seen, expected) << key << '=' << value;
        ++camera;
    }
}

TEST_F(IpCamera, FurtherAnalysesNeedTheModelAndGoOffWhenItChanges) {
    const auto switchOn = [] {
        WriteIni(kIni, "Cam1", {{"ApplyAlarm", "1"}, {"ApplyUnattended", "3"}, {"ApplyTampering", "1"}});
    };
    switchOn();
    EXPECT_EQ(State(0), "0000000");
    for (const auto& [type, state] :
         {std::pair{0x101, "0000000"}, {1, "0101001"}, {2, "0000000"}, {2, "0000000"}}) {
        switchOn();
        // Only the low byte is stored, so 0x101 and then 1 both store 1: the first counts as a
        // change and clears the switches, the second does not and leaves them on.
        SetCameraType(0, type);
        EXPECT_EQ(State(0), state) << type;
        EXPECT_EQ(ReadIni(kIni, "Cam1", "IsRK7300"), std::to_string(type & 0xFF));
    }
}

}  // namespace
}  // namespace lumora::test
