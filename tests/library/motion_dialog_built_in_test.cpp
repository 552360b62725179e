/*
 * Works the motion dialog for cameras that detect motion themselves. In the first group the areas
 * travel through the host's record: StoreRecord fills it, the dialog takes it over, and AreasOf
 * reads what an OK has put back. In the second group cameras answer over HTTP, and the tests check
 * which requests they get and what these carry. The cameras have to be described before the driver
 * is constructed, because that opens the dialog with the settings of that moment.
 */
#include "library/motion_dialog.h"
#include "support/cameras.h"

namespace lumora::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kIpcvaIni[] = "VideoIPCVASet.ini";
char kRecordName[] = "IPCVA_SETTING";

IPCVA_Setting RecordOf(int camera) {
    IPCVA_Setting record;
    CVideoProcessUI().QmUI_IPCVA_ToCamera(kRecordName, camera, record);
    return record;
}

// Plays the host: puts one area with id 4 into the first slot, in the coordinates of `space`. The
// rest of the record stays as it was. Without the `updated` mark the dialog leaves the record
// alone.
void StoreRecord(int camera, Size space, const Rect& area = {}, bool updated = true) {
    IPCVA_Setting record = RecordOf(camera);
    record.bUpdated = updated;
    record.nWidth = space.width;
    record.nHeight = space.height;
    record.nRegionId[0] = 4;
    record.bRegionNew[0] = true;
    record.rcRegion[0] = {area.left, area.top, area.right, area.bottom};
    CVideoProcessUI().QmUI_IPCVA_Setting(kRecordName, camera, record);
}

std::vector<std::pair<int, Rect>> AreasOf(int camera) {
    const IPCVA_Setting record = RecordOf(camera);
    std::vector<std::pair<int, Rect>> areas;
    for (int i = 0; i < 8; ++i) {
        // An id of -1 marks a free slot, so the result lists the used ones in slot order.
        if (record.nRegionId[i] != -1)
            areas.emplace_back(record.nRegionId[i], std::bit_cast<Rect>(record.rcRegion[i]));
    }
    return areas;
}

// Reading the mark also takes it back: after one confirmed dialog the first call gives 1 and the
// next 0.
int TakeChangedMark() {
    int changed = -1;
    CVideoProcessUI().QmUI_GetStatusUI(kRecordName, changed);
    return changed;
}

using MotionDialogBuiltIn = LibraryTest;

TEST_F(MotionDialogBuiltIn, IsOfferedAndSwitchedOnByTheKindOfCameraAndSavedAsShown) {
    const struct {
        const char *uBrand, *product, *brand, *applyMotion, *motionKey;
        bool offered, on;
    } cases[] = {
        {"0", "0", "0", "1", nullptr, false, false},
        {"1", "0", "0", "-1", nullptr, true, true},
        {"1", "0", "0", "-1", "IsEnableEventsRecord", true, false},
        {"2", "0", "0", "-1", nullptr, true, false},
        {"0", "0", "218", "1", nullptr, true, true},
        {"0", "1", "696", "1", nullptr, false, false},
        {"0", "1", "0", "1", "ThermalCam", false, false},
        {"0", "1", "0", "1", "bEnablePVD", true, false},
        {"0", "1", "0", "0", nullptr, true, false},
    };
    for (int camera = 0; const auto& c : cases) {
        const std::string section = "Cam" + std::to_string(camera + 1);
        DescribeCamera(camera,
                       {{"IsUBrandCamera", c.uBrand}, {"IsQMProduct", c.product}, {"BrandID", c.brand}});
        // A stored -1 stands for no choice yet, so the kind of camera decides: row 1 starts
        // switched on, row 2 off.
        WriteIni(kIpcvaIni, section, {{"ApplyMotion", c.applyMotion}});
        if (c.motionKey) WriteIni(kMotionIni, section, {{c.motionKey, "1"}, {"PVDRecordType", "1"}});
        AddMotionDetectionCamera2(camera++);
    }

    MotionDialogDriver dialog(std::size(cases));
    for (int camera = 0; const auto& c : cases) {
        SCOPED_TRACE(camera);
        dialog.Select(IDC_CAMERA_LIST, camera);
        EXPECT_EQ(dialog.IsEnabled(IDC_MOTION_BUILT_IN), c.offered);
        EXPECT_EQ(dialog.IsChecked(IDC_MOTION_BUILT_IN), c.on);
        EXPECT_EQ(dialog.IsShown(IDC_MOTION_INDICATOR), !c.on);
        // Row 6 is the thermal camera, which is refused the mask region even though its built-in
        // motion is off.
        const bool thermal = camera++ == 6;
        EXPECT_EQ(dialog.IsEnabled(IDC_MOTION_MASK_REGION), !c.on && !thermal);
    }

    dialog.Confirm();
    for (int camera = 0; const auto& c : cases) {
        SCOPED_TRACE(camera);
        // OK stores what was shown in place of what was there: row 1 turns from -1 to 1, row 2
        // from -1 to 0, and row 5, where nothing is offered, from 1 to 0.
        EXPECT_EQ(ReadIni(kIpcvaIni, "Cam" + std::to_string(camera + 1), "ApplyMotion"), c.on ? "1" : "0");
        unsigned char* switches = nullptr;
        IPCVA_GetState(camera++, &switches, nullptr);
        EXPECT_EQ(switches[0], c.on);
    }
}

TEST_F(MotionDialogBuiltIn, AnalysisAreasComeFromTheHostsRecordAndGoBackIntoIt) {
    for (const int camera : {0, 1}) DescribeCamera(camera, {{"IsQMProduct", "1"}});
    DescribeCamera(2, {{"BrandID", "218"}});
    StoreRecord(0, {1920, 1080}, {0, 0, 960, 540});
    StoreRecord(1, {640, 480});
    StoreRecord(2, {640, 480}, {1, 1, 9, 9});
    StoreRecord(9, {640, 480});
    WriteIni(kIpcvaIni, "Cam1", {{"ApplyMotion", "1"}});
    WriteIni(kMotionIni, "Cam1", {{"UserDefinedMode", "1"}});  // must not lock the slider or the cut tool

    MotionDialogDriver dialog(3);
    // The stored area is the upper left quarter of 1920 x 1080, so in the 320 x 240 preview it
    // ends at column 160. Column 159 is its yellow border.
    EXPECT_TRUE(dialog.Shows({159, 60}, RGB(255, 255, 0)));
    // Areas drawn from here on come back with id 6, one more than this position. The later tests
    // leave the slider alone and get 9. The area taken from the record keeps its 4.
    dialog.Slide(IDC_MOTION_LEVEL, 5);
    dialog.Drag({150, 100}, {200, 200});  // overlaps
    dialog.Drag({200, 10}, {202, 50});    // too narrow
    dialog.Drag({200, 10}, {250, 50});
    // Dragged backwards, and meeting the stored area only at the corner (160, 120), which does not
    // count as an overlap.
    dialog.Drag({240, 200}, {160, 120});
    // Touches only the area from (200, 10) to (250, 50) and removes the whole of it.
    dialog.CutOut({240, 40}, {260, 60});
    dialog.Click(IDC_MOTION_APPLY_ALL);
    dialog.Confirm();

    // Columns are scaled by 1920 / 320 = 6 and rows by 1080 / 240 = 4.5, so the drag from (160,
    // 120) to (240, 200) becomes 960, 540, 1440, 900. Camera 1 gets the same areas scaled by 2 for
    // its 640 x 480.
    EXPECT_THAT(AreasOf(0),
                ElementsAre(std::pair(4, Rect{0, 0, 960, 540}), std::pair(6, Rect{960, 540, 1440, 900})));
    EXPECT_THAT(AreasOf(1),
                ElementsAre(std::pair(4, Rect{0, 0, 320, 240}), std::pair(6, Rect{320, 240, 480, 400})));
    // A camera of this kind takes part in the switch, as Cam3 shows below, but not in the areas:
    // even the one stored for it is gone.
    EXPECT_THAT(AreasOf(2), ElementsAre());
    EXPECT_FALSE(RecordOf(0).bUpdated || RecordOf(0).nWidth);
    // Camera 9 is not in the dialog, so its record still waits to be taken.
    EXPECT_TRUE(RecordOf(9).bUpdated);
    EXPECT_EQ(ReadIni(kIpcvaIni, "Cam3", "ApplyMotion"), "1");
    EXPECT_THAT((std::array{TakeChangedMark(), TakeChangedMark()}), ElementsAre(1, 0));
}

TEST_F(MotionDialogBuiltIn, LaterOpeningsStartFromTheAreasLastTakenOrConfirmed) {
    const std::pair stored{4, Rect{0, 0, 960, 540}}, drawn{9, Rect{960, 540, 1440, 900}};
    const auto open = [] { return MotionDialogDriver("CamIndex 0 Gate CamIndex 1 Yard Apply 0 1"); };
    for (const int camera : {0, 1}) DescribeCamera(camera, {{"IsQMProduct", "1"}});
    StoreRecord(0, {1920, 1080}, stored.second);

    open().CutOut({10, 10}, {50, 50});  // and cancels
    {
        auto dialog = open();
        dialog.Drag({160, 120}, {240, 200});
        dialog.Confirm();
    }
    // The cancelled opening had already taken the record, yet the stored area is here: cancelling
    // drops the cut but not what was taken.
    EXPECT_THAT(AreasOf(0), ElementsAre(stored, drawn));
    {
        auto dialog = open();
        dialog.CutOut({10, 10}, {50, 50});
        dialog.Confirm();
    }
    EXPECT_THAT(AreasOf(0), ElementsAre(drawn));
    // The record no longer gives a size, but the area above is still in units of 1920 x 1080, so
    // the size is remembered along with the areas.
    EXPECT_EQ(RecordOf(0).nWidth, 0);

    // A fresh record replaces the remembered areas and their size. The drag below covers the place
    // of the old area and is accepted, and its result is in units of 640 x 480.
    StoreRecord(0, {640, 480}, {0, 0, 20, 20});
    auto dialog = open();
    dialog.Drag({160, 120}, {240, 200});
    dialog.Select(IDC_CAMERA_LIST, 1);
    dialog.Click(IDC_MOTION_APPLY_ALL);  // from a camera that has no areas to give
    dialog.Confirm();
    EXPECT_THAT(AreasOf(0),
                ElementsAre(std::pair(4, Rect{0, 0, 20, 20}), std::pair(9, Rect{320, 240, 480, 400})));
    EXPECT_THAT(AreasOf(1), ElementsAre());
}

TEST_F(MotionDialogBuiltIn, AreasThatWereNeverTakenAreNotWrittenBack) {
    for (const int camera : {0, 1, 2, 3}) {
        DescribeCamera(camera, {{"IsQMProduct", "1"}});
        WriteIni(kIpcvaIni, "Cam" + std::to_string(camera + 1), {{"ApplyMotion", camera == 2 ? "0" : "1"}});
    }
    // These records hold an area but lack the mark, so the dialog must not take them, nor replace
    // them with what it shows instead, not even for camera 3, where the user makes a cut.
    for (const int pending : {1, 3}) StoreRecord(pending, {640, 480}, {0, 0, 20, 20}, false);

    MotionDialogDriver dialog(4);
    dialog.Select(IDC_CAMERA_LIST, 3);
    dialog.CutOut({10, 10}, {50, 50});
    dialog.Confirm();
    EXPECT_THAT(AreasOf(0), ElementsAre());
    EXPECT_THAT(AreasOf(2), ElementsAre());
    for (const int pending : {1, 3}) {
        EXPECT_THAT(AreasOf(pending), ElementsAre(std::pair(4, Rect{0, 0, 20, 20})));
        // The slot's own flag is untouched as well, so the host still finds the area as it left
        // it.
        EXPECT_TRUE(RecordOf(pending).bRegionNew[0]);
    }
    EXPECT_EQ(TakeChangedMark(), 1);
}

TEST_F(MotionDialogBuiltIn, AreasAreNotMirroredWithTheLayout) {
    const FakeSystemLanguage hebrew(Library(), kHebrew);
    DescribeCamera(0, {{"IsQMProduct", "1"}});
    StoreRecord(0, kStandardSize, {0, 0, 100, 100});
    MotionDialogDriver dialog("CamIndex 0 Gate Apply 0 1");
    // Counted from the right, x = 220 is column 99 of the picture, the last one of the stored
    // area. In the same way the drag from 10 to 50 below becomes columns 270 to 310.
    EXPECT_TRUE(dialog.Shows({220, 60}, RGB(255, 255, 0)));
    dialog.Drag({10, 10}, {50, 50});
    dialog.Confirm();
    EXPECT_THAT(AreasOf(0),
                ElementsAre(std::pair(4, Rect{0, 0, 100, 100}), std::pair(9, Rect{270, 10, 310, 50})));
}

class MotionDialogRest : public LibraryTest {
protected:
    MotionDialogRest() { DescribeCamera(0, {{"IsUBrandCamera", "1"}}); }

    CameraList list;
    PatientRequests patient{Library()};
};

TEST_F(MotionDialogRest, AreasMakeTheRoundTrip) {
    list.Add({0, web_camera::Address()});
    // Without its opening brace, so that the same text serves for the document and, behind the
    // added ID, for the expected request.
    const std::string first = R"("Enabled":1,"Sensitivity":40,"Duration":7,"TargetSize":2,)"
                              R"("Area":{"TopLeft":{"X":0,"Y":0},"BottomRight":{"X":5000,"Y":5000}}})";
    const std::string free = R"({"Enabled":0,"Sensitivity":30,"Duration":5,"TargetSize":6,)"
                             R"("Area":{"TopLeft":{"X":0,"Y":0},"BottomRight":{"X":9999,"Y":9999}}})";
    web_camera::SetDocument(AreasDocument('{' + first + ',' + free));

    MotionDialogDriver dialog;
    EXPECT_TRUE(dialog.Shows({159, 60}, RGB(255, 255, 0)));
    dialog.Slide(IDC_MOTION_LEVEL, 9);
    // Only 3 pixels each way, which is enough here. Coordinates run to 9999 and are rounded: 160 *
    // 9999 / 320 = 4999.5 gives 5000, 163 columns give 5093 and 123 rows give 5124. The new area
    // takes the place of the disabled one and keeps its duration and target size; slider position
    // 9 becomes sensitivity 100.
    dialog.Drag({160, 120}, {163, 123});
    dialog.Confirm();
    EXPECT_THAT(
        web_camera::Document(),
        AllOf(HasSubstr(R"({"ID":0,)" + first),
              HasSubstr(R"({"ID":1,"Enabled":1,"Sensitivity":100,"Duration":5,"TargetSize":6,)"
                        R"("Area":{"TopLeft":{"X":5000,"Y":5000},"BottomRight":{"X":5093,"Y":5124}}})")));
}

TEST_F(MotionDialogRest, AnUntouchedOkGivesDisabledAreasBackAsTheyCame) {
    const auto element = [](int id, bool enabled, int sensitivity) {
        // The target size differs from element to element, so one written back in another's place
        // would show.
        return R"({"ID":)" + std::to_string(id) + R"(,"Enabled":)" + std::to_string(enabled) +
               R"(,"Sensitivity":)" + std::to_string(sensitivity) + R"(,"Duration":4,"TargetSize":)" +
               std::to_string(id + 2) +
               R"(,"Area":{"TopLeft":{"X":100,"Y":200},"BottomRight":{"X":300,"Y":400}}})";
    };
    const std::string disabled =
        element(1, false, 50) + ',' + element(2, false, 0) + ',' + element(3, false, 100);
    const auto areas = [&](const std::string& first) { return first + ',' + disabled; };
    // The first reply answers the dialog's read, the second its write.
    ScriptedCamera oneOn({HttpReply(200, AreasDocument(areas(element(0, true, 70)))), HttpReply(200)}),
        noneOn({HttpReply(200, AreasDocument(areas(element(0, false, 30)))), HttpReply(200)});
    for (int camera = 0; const ScriptedCamera* server : {&oneOn, &noneOn}) {
        DescribeCamera(camera, {{"IsUBrandCamera", "1"}});
        list.Add({camera++, server->Address()});
    }

    MotionDialogDriver(2).Confirm();
    EXPECT_THAT(oneOn.Requests(),
                ElementsAre(testing::_, testing::EndsWith(areas(element(0, true, 70)) + "]}")));
    EXPECT_THAT(
        noneOn.Requests(),
        ElementsAre(testing::_,
                    testing::EndsWith(
                        areas(R"({"ID":0,"Enabled":1,"Sensitivity":90,"Duration":1,"TargetSize":2,)"
                              R"("Area":{"TopLeft":{"X":0,"Y":0},"BottomRight":{"X":9999,"Y":9999}}})") +
                        "]}")));
}

TEST_F(MotionDialogRest, ACameraThatCouldNotBeReadIsWrittenOnlyIfTheUserChangedItsAreas) {
    // One reply for the first dialog, whose failed read is all it sends, and two for the second:
    // another failed read and then the write.
    ScriptedCamera camera({HttpReply(500), HttpReply(500), HttpReply(200)});
    list.Add({0, camera.Address()});
    {
        MotionDialogDriver dialog;
        dialog.Drag({10, 10}, {50, 50});  // Refused: the default covers everything.
        dialog.Confirm();
    }
    EXPECT_EQ(camera.Requests().size(), 1u);

    MotionDialogDriver dialog;
    dialog.CutOut({10, 10}, {50, 50});
    dialog.Confirm();
    ASSERT_EQ(camera.Requests().size(), 3u);
    // The cut has removed the default area, the only one there was, so the first element goes out
    // disabled.
    EXPECT_THAT(camera.Requests()[2], HasSubstr(R"({"ID":0,"Enabled":0,)"));
}

TEST_F(MotionDialogRest, ARedirectTakesNeitherTheLoginNorTheAreasElsewhere) {
    const std::string quarter = AreasDocument(
        R"({"Enabled":1,"Sensitivity":40,"Area":{"TopLeft":{"X":0,"Y":0},"BottomRight":{"X":5000,"Y":5000}}})");
    // Ready to answer as a real camera would, with an area that the preview would show. A redirect
    // that was followed would therefore be seen in the picture as well as in the requests.
    ScriptedCamera other(std::vector(4, HttpReply(200, quarter)));
    const std::string moved = "Location: http://" + other.Address() + "/\r\n";
    // Both the read and the write are challenged first and redirected once the login is sent. A
    // 307 asks for the same method and body to be repeated, so following it would hand over the
    // areas.
    ScriptedCamera camera({Challenge(), HttpReply(302, "", moved), Challenge(), HttpReply(307, "", moved)});
    list.Add({0, camera.Address()});

    MotionDialogDriver dialog;
    EXPECT_FALSE(dialog.Shows({159, 60}, RGB(255, 255, 0)));
    dialog.CutOut({10, 10}, {50, 50});  // so that the areas are sent
    dialog.Confirm();
    EXPECT_EQ(camera.Requests().size(), 4u);
    EXPECT_THAT(other.Requests(), ElementsAre());
}

// Without the limits, none of these would end within the driver's patience.
TEST_F(MotionDialogRest, ACameraThatIsOfflineOrDripsIsGivenUpOn) {
    // Promises far more bytes than the reply starts with, and ends the header, so what follows
    // counts as a body that is still coming.
    const std::string endless = "Content-Length: 999999\r\n\r\n";
    const OfflineCamera offline;
    const ScriptedCamera dripping({"HTTP/1.0 200 OK\r\n" + endless + AreasDocument("") + kDrips}),
        challenging({"HTTP/1.0 401 Who\r\nWWW-Authenticate: Digest realm=\"a\", nonce=\"b\"\r\n"
                     "Connection: keep-alive\r\n" +
                     endless + kDrips});
    for (int camera = 0;
         const auto& address : {offline.Address(), dripping.Address(), challenging.Address()}) {
        DescribeCamera(camera, {{"IsUBrandCamera", "1"}});
        list.Add({camera++, address});
    }

    MotionDialogDriver dialog(3);
    dialog.CutOut({10, 10}, {50, 50});  // so that the offline camera is written to as well
    dialog.Confirm();
    EXPECT_EQ(dripping.Requests().size(), 1u) << "its read has failed, so it is not written to";
    // The body of its challenge never ends, so the dialog does not get as far as a second request
    // with the login.
    EXPECT_EQ(challenging.Requests().size(), 1u);
}

TEST_F(MotionDialogRest, AreasThatWereNeverReadAreNeitherSentNorCopied) {
    const std::string document = AreasDocument(R"({"Enabled":1,"Sensitivity":40})");
    // The cameras that should get no write still have a reply ready for one, so a request too many
    // would be answered and then counted below.
    ScriptedCamera read({HttpReply(200, document), HttpReply(200)}),
        failing({HttpReply(500), HttpReply(200)}), neverRead({HttpReply(200)});
    for (int camera = 0; const ScriptedCamera* server : {&read, &failing, &neverRead}) {
        // The third camera is of the kind whose areas are not fetched: it gets no request at all.
        DescribeCamera(camera, {{"IsUBrandCamera", server == &neverRead ? "2" : "1"}});
        WriteIni(kIpcvaIni, "Cam" + std::to_string(camera + 1), {{"ApplyMotion", "1"}});
        list.Add({camera++, server->Address()});
    }

    MotionDialogDriver dialog(3);
    for (const int source : {1, 2}) {
        dialog.Select(IDC_CAMERA_LIST, source);
        // Neither source has areas that were really read, so camera 0 must keep its own: its write
        // still carries sensitivity 40.
        dialog.Click(IDC_MOTION_APPLY_ALL);
    }
    dialog.Confirm();
    EXPECT_THAT(read.Requests(),
                ElementsAre(testing::_, HasSubstr(R"("ID":0,"Enabled":1,"Sensitivity":40)")));
    EXPECT_EQ(failing.Requests().size(), 1u);
    EXPECT_THAT(neverRead.Requests(), ElementsAre());
}

}  // namespace
}  // namespace lumora::test
