/*
 * Checks how a camera's two sets of masked rectangles, the recoverable red one and the
 * unrecoverable black one, are painted into frames and handed to the host, the codec and the
 * hardware. The fixture stores one rectangle for each set; a test changes files or settings, opens
 * the camera and compares whole frames, lists or raw records. The calls read the files at
 * different moments (start-up, opening, reload or first query), so the order of writing, loading
 * and opening in a test is part of what it checks. Several tests also call in from other threads
 * or from inside the library's callbacks, to show that no lock is held there and that the layout
 * does not depend on the caller.
 */
#include <objbase.h>

#include <functional>
#include <thread>

#include "formats/token_list.h"
#include "library/bridge.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCamera = 2;
constexpr char kIni[] = "VideoMaskSet.ini";
constexpr char kRedFile[] = "VideoMask3.rgn";
constexpr char kBlackFile[] = "VideoMaskBlack3.rgn";
// Stored coordinates refer to a 320 x 240 picture unless a stored size says otherwise, so on a
// live 640 x 480 frame this becomes {0, 0, 320, 240}.
constexpr Rect kRed{0, 0, 160, 120};
constexpr Rect kBlack{100, 100, 200, 200};
constexpr Size kFrame{640, 480};
// Differs from all bytes of the fill colours below, so a painted byte cannot pass for an untouched
// one.
constexpr uint8_t kUntouched = 0xEE;

// YUY2 shares its colour bytes between two neighbouring pixels, which is why fills are described
// in pairs: four bytes here, six in RGB.
const Bytes kRedYuy2{0x00, 0x71, 0x00, 0xBD}, kBlackYuy2{0x00, 0x80, 0x00, 0x80};
const Bytes kRedRgb{0x64, 0, 0, 0x64, 0, 0}, kBlackRgb(6);

/// Whether `painter` fills these areas with these pixel pairs, in this order, and touches nothing else.
bool Paints(decltype(&VideoMaskingProcessLive) painter, int depth,
            const std::vector<std::pair<Rect, Bytes>>& areas) {
    Bytes frame(kFrame.width * kFrame.height * depth, kUntouched);
    Bytes expected = frame;
    // Later areas overwrite earlier ones. Red up to {320, 240} and black from {200, 200} overlap,
    // and black must win there.
    for (const auto& [area, pair] : areas) {
        for (int y = area.top; y < area.bottom; ++y) {
            // The step of two needs areas of even width; an odd one would be filled one pixel too
            // far.
            for (int x = area.left; x < area.right; x += 2)
                std::ranges::copy(pair, &expected[(y * kFrame.width + x) * depth]);
        }
    }
    painter(kCamera, frame.data(), kFrame.width, kFrame.height, 0);
    return frame == expected;
}

/// Unrecoverable first.
std::pair<int, int> State(int camera = kCamera) {
    // The 9 is neither on nor off, so an answer that was not written shows up.
    char black = 9, red = 9;
    VideoProtectionGetState(camera, &black, &red);
    return {black, red};
}

struct Lists {
    RectList red, black;
};

Lists Query(decltype(&VideoProtectionGetRectangle) query, Size frame) {
    RECT *red, *black;
    int redCount, blackCount;
    query(kCamera, frame.width, frame.height, &red, &redCount, &black, &blackCount);
    // Copying at once lets a test compare this answer with later ones.
    const auto copy = [](RECT* rects, int count) {
        return RectList(reinterpret_cast<Rect*>(rects), reinterpret_cast<Rect*>(rects) + count);
    };
    return {copy(red, redCount), copy(black, blackCount)};
}

/// Separate 2 x 1 pieces, fifty to every other row.
RectList Pieces(int count) {
    RectList rects;
    // Piece 51 is {4, 2, 6, 3}. The gaps of two columns and one row keep pieces from touching, so
    // they cannot be merged into fewer rectangles.
    for (int i = 0; i < count; ++i) rects.push_back({i % 50 * 4, i / 50 * 2, i % 50 * 4 + 2, i / 50 * 2 + 1});
    return rects;
}

/// A host record as the host sees it: bytes.
template <typename Record>
struct RawRecord {
    Bytes bytes = Bytes(sizeof(Record), kUntouched);

    Record* Get() { return reinterpret_cast<Record*>(bytes.data()); }
    int At(size_t offset) const { return *ByteReader(ByteView(bytes).subspan(offset)).Read<int>(); }
    // Both arguments are offsets: one member holds the region's address, the other its length in
    // bytes. Reading the address as an int requires a 32-bit process.
    RectList RegionAt(size_t pointer, size_t size) const {
        return ParseRegionData({reinterpret_cast<const uint8_t*>(At(pointer)), size_t(At(size))});
    }

    /// Whether all but these 32-bit members is as the host left it.
    bool OnlyChanged(std::initializer_list<int> offsets) const {
        // Puts the filler back over the named members in a copy and compares it with a fresh
        // record. A named member that was not written passes too, so its value needs a check of
        // its own.
        Bytes rest = bytes;
        for (const int offset : offsets) std::fill_n(&rest[offset], 4, kUntouched);
        return rest == RawRecord().bytes;
    }
};

class PrivacyMask : public LibraryTest {
protected:
    PrivacyMask() {
        WriteRegionBlock(kRedFile, {kRed});
        WriteRegionBlock(kBlackFile, {kBlack});
    }
    static void Set(IniValues values) { WriteIni(kIni, "Cam3", values); }
    static void Open() { EXPECT_EQ(VideoProtectionOpen(kCamera, kFrame.width, kFrame.height), 1); }
};

TEST_F(PrivacyMask, LiveFramesGetBothSetsAndRecordedFramesOnlyTheBlackOne) {
    constexpr Rect red{0, 0, 320, 240}, black{200, 200, 400, 400};
    EXPECT_TRUE(Paints(VideoMaskingProcessLive, 2, {}));
    Open();
    // Closing does not end the masking: the frames below are still painted. Before the first
    // opening nothing was.
    VideoProtectionClose(kCamera);
    EXPECT_TRUE(Paints(VideoMaskingProcessLive, 2, {{red, kRedYuy2}, {black, kBlackYuy2}}));
    EXPECT_TRUE(Paints(VideoMaskingProcessLive_RGB, 3, {{red, kRedRgb}, {black, kBlackRgb}}));
    EXPECT_TRUE(Paints(VideoMaskingProcessAvi, 2, {{black, kBlackYuy2}}));
    EXPECT_TRUE(Paints(VideoMaskingProcessAvi_RGB, 3, {{black, kBlackRgb}}));
}

TEST_F(PrivacyMask, OnlyYuy2IsMirroredAndOnlyRecordingsScaleFromTheStoredSize) {
    Set({{"RTLFlagBlack", "1"}, {"VideoSizeBlack", "640x480"}, {"VideoSize", "720x480"}});
    Open();
    // A stored width of 720 stands for coordinates on a 360 wide picture: 160 * 640 / 360 = 284.4,
    // cut to 284.
    constexpr Rect red{0, 0, 284, 240};
    // Live black is doubled to 200..400 and then mirrored in 640 to 240..440, while the RGB
    // variant stays at 200..400.
    EXPECT_TRUE(Paints(VideoMaskingProcessLive, 2, {{red, kRedYuy2}, {{240, 200, 440, 400}, kBlackYuy2}}));
    EXPECT_TRUE(Paints(VideoMaskingProcessLive_RGB, 3, {{red, kRedRgb}, {{200, 200, 400, 400}, kBlackRgb}}));
    // The stored size equals the frame, so 100..200 is not scaled, just mirrored to 440..540.
    EXPECT_TRUE(Paints(VideoMaskingProcessAvi, 2, {{{440, 100, 540, 200}, kBlackYuy2}}));
    EXPECT_TRUE(Paints(VideoMaskingProcessAvi_RGB, 3, {{kBlack, kBlackRgb}}));
}

TEST_F(PrivacyMask, TheSwitchStopsPaintingAndSurvivesARestart) {
    EXPECT_EQ(State(), std::pair(1, 1));
    // 2 switches masking off and 1 switches it on. The choice is written to the settings file,
    // which is how it outlasts the unload below.
    VideoProtectionSetEnableFlag(kCamera, 2);
    EXPECT_EQ(ReadIni(kIni, "Cam3", "ApplyProtection"), "0");
    UnloadLibrary();
    Open();
    EXPECT_EQ(State(), std::pair(0, 0));
    EXPECT_TRUE(Paints(VideoMaskingProcessLive, 2, {}));
    EXPECT_TRUE(Paints(VideoMaskingProcessAvi, 2, {}));
    VideoProtectionSetEnableFlag(kCamera, 1);
    EXPECT_EQ(State(), std::pair(1, 1));
}

TEST_F(PrivacyMask, AnInvalidRegionFileIsDeletedAtStartUpAndStillCountsAsLoaded) {
    WriteBytes(kRedFile, Bytes{20, 0, 0, 0});
    Library();
    EXPECT_FALSE(fs::exists(DataFile(kRedFile)));
    EXPECT_TRUE(fs::exists(DataFile(kBlackFile)));
    Open();
    // Red still counts as on although its file is gone and its list is empty.
    EXPECT_EQ(State(), std::pair(1, 1));
    EXPECT_THAT(Query(VideoProtectionGetRectangle, kFrame).red, IsEmpty());
}

TEST_F(PrivacyMask, AReloadDropsASetAtOnceButANewRegionWaitsForTheNextOpen) {
    Open();
    fs::remove(DataFile(kRedFile));
    WriteRegionBlock(kBlackFile, {{0, 0, 10, 10}});
    EXPECT_EQ(VideoProcessMaskReLoadFromIni(0), 1);
    // Without its file the red set is dropped by the reload itself. The black set still exists, so
    // it goes on painting the old rectangle until the camera is opened again.
    EXPECT_EQ(State(), std::pair(1, 0));
    EXPECT_TRUE(Paints(VideoMaskingProcessLive, 2, {{{200, 200, 400, 400}, kBlackYuy2}}));
    Open();
    EXPECT_TRUE(Paints(VideoMaskingProcessLive, 2, {{{0, 0, 20, 20}, kBlackYuy2}}));
}

TEST_F(PrivacyMask, CallbacksFillSixtyFourSlotsAndHearOfOpenAndClose) {
    static std::vector<std::pair<int, int>> calls;
    calls.clear();
    const MaskStateCallback callback = [](int camera, int opened)
                                           LUMORA_CALL { calls.emplace_back(camera, opened); };
    // The same function takes a new slot each time. The calls return 0 to 63, and the 65th and
    // 66th return 64 because no slot is left.
    for (int i = 0; i < 66; ++i) EXPECT_EQ(VideoProtectionAddCallbackFunction(callback), std::min(i, 64));
    Open();
    EXPECT_EQ(VideoProtectionClose(kCamera), 1);
    ASSERT_EQ(calls.size(), 128u);
    // Opening makes the first 64 calls, so index 63 is the last of them and 64 is the first from
    // closing.
    EXPECT_EQ(calls[63], std::pair(kCamera, 1));
    EXPECT_EQ(calls[64], std::pair(kCamera, 0));
}

TEST_F(PrivacyMask, RectanglesComeOnceOpenedAndAreRememberedPerSize) {
    Set({{"RTLFlag", "1"},
         {"VideoSize", "704x576"},
         {"VideoSizeBlack", "720x576"},
         {"ApplyProtection", "0"}});
    // This empty answer must not be remembered, as the same size is asked for again after opening.
    EXPECT_THAT(Query(VideoProtectionGetRectangle, {720, 576}).red, IsEmpty());
    Open();
    const Lists lists = Query(VideoProtectionGetRectangle, {720, 576});
    // 160 * 720 / 320 = 360, mirrored to 360..720, and 120 * 576 / 240 = 288. Black is measured on
    // 360 x 288, so it doubles, and the flag for red does not mirror it.
    EXPECT_THAT(lists.red, ElementsAre(Rect{360, 0, 720, 288}));
    EXPECT_THAT(lists.black, ElementsAre(Rect{200, 200, 400, 400}));

    WriteRegionBlock(kBlackFile, {{0, 0, 10, 10}});
    VideoProcessMaskReLoadFromIni(0);
    // A size asked for before keeps its answer even after the reload; a new size gets the new
    // region.
    EXPECT_EQ(Query(VideoProtectionGetRectangle, {720, 576}).black, lists.black);
    EXPECT_THAT(Query(VideoProtectionGetRectangle, {360, 288}).black, ElementsAre(Rect{0, 0, 10, 10}));
}

TEST_F(PrivacyMask, RereadRectanglesNeedTheStoredSwitchAndAreReadOnce) {
    EXPECT_THAT(Query(VideoProtectionGetRectangleEx, kFrame).red, IsEmpty());
    UnloadLibrary();
    Set({{"ApplyProtection", "1"}, {"RTLFlag", "1"}});
    Library();
    // Damaged after start-up, so the check that deletes invalid files has already run. The query
    // treats it as empty and leaves it on disk.
    WriteBytes(kBlackFile, Bytes{20, 0, 0, 0});
    // The first query is answered for 360 x 288, half of 720 x 576: 160 * 360 / 320 = 180. The
    // second repeats that answer, since the files are read just once. The mirroring flag has no
    // effect here.
    for (const Size frame : {Size{720, 576}, kFrame}) {
        const Lists lists = Query(VideoProtectionGetRectangleEx, frame);
        EXPECT_THAT(lists.red, ElementsAre(Rect{0, 0, 180, 144}));
        EXPECT_THAT(lists.black, IsEmpty());
    }
    EXPECT_TRUE(fs::exists(DataFile(kBlackFile)));
}

TEST_F(PrivacyMask, LargeRegionsMeetEachReceiversLimit) {
    Set({{"ApplyProtection", "1"}, {"VideoSizeBlack", "640x480"}});
    WriteRegionBlock(kRedFile, Pieces(249));
    WriteRegionBlock(kBlackFile, Pieces(250));
    Open();
    EXPECT_EQ(Query(VideoProtectionGetRectangle, kStandardSize).red, Pieces(249));
    // One rectangle above 249 empties this list, whereas the query below and the painter for
    // recordings keep the first 249.
    EXPECT_THAT(Query(VideoProtectionGetRectangle, kStandardSize).black, IsEmpty());
    EXPECT_EQ(Query(VideoProtectionGetRectangleEx, kStandardSize).black, Pieces(249));
    std::vector<std::pair<Rect, Bytes>> painted;
    for (const Rect& rect : Pieces(249)) painted.emplace_back(rect, kBlackYuy2);
    EXPECT_TRUE(Paints(VideoMaskingProcessAvi, 2, painted));

    WriteRegionBlock(kRedFile, Pieces(637));
    WriteRegionBlock(kBlackFile, Pieces(638));
    RawRecord<HwMaskRecord> record;
    SetPrivacyMask_HW(kCamera, 320, 240, 7, record.Get());
    EXPECT_EQ(record.RegionAt(2452, 2516), Pieces(637));
    // The hardware takes 637 rectangles. With one more, all members of the black set are zero, not
    // just the region.
    for (const int offset : {2456, 2460, 2520, 2524, 2536}) EXPECT_EQ(record.At(offset), 0) << offset;
}

TEST_F(PrivacyMask, ARegionTooLargeForTheCodecOrTheHardwareStillMasksFrames) {
    const MaskStateCallback askForHardware = [](int camera, int) LUMORA_CALL {
        SetPrivacyMask_HW(camera, 320, 240, 0, RawRecord<HwMaskRecord>().Get());
    };
    WriteRegionBlock(kRedFile, Pieces(638));
    // The first round asks for the codec before opening, the second for the hardware from inside
    // the callback of the opening. Neither refusal may cost the frames their mask.
    for (const bool fromCallback : {false, true}) {
        RawRecord<CodecMaskRecord> record;
        GetCodecMaskParameter(record.Get(), kCamera, 320, 240, nullptr, fromCallback ? "0" : "1");
        EXPECT_EQ(record.At(12), 0);
        if (fromCallback) VideoProtectionAddCallbackFunction(askForHardware);
        Open();

        Bytes frame(320 * 240 * 2, kUntouched);
        VideoMaskingProcessLive(kCamera, frame.data(), 320, 240, 0);
        EXPECT_EQ(Bytes(&frame[0], &frame[4]), kRedYuy2) << fromCallback;
        // Unloading drops the callback and all remembered state, so the rounds do not affect each
        // other.
        UnloadLibrary();
    }
}

TEST_F(PrivacyMask, OpeningSettlesTheLayoutAndAQueryWithoutAMaskDoesNot) {
    const FakeSystemLanguage hebrew(Library(), kHebrew);
    RawRecord<CodecMaskRecord> record;
    // A new thread has not initialised COM. It is joined at once, so the queries and the opening
    // follow one another strictly.
    const auto askWithoutCom = [&](int camera) {
        std::thread([&] { GetCodecMaskParameter(record.Get(), camera, 320, 240, nullptr, "1"); }).join();
    };
    // The next camera has no region files, so this query must leave the layout open for the
    // opening to settle.
    askWithoutCom(kCamera + 1);
    Open();
    askWithoutCom(kCamera);
    EXPECT_THAT(record.RegionAt(52, 8), ElementsAre(Rect{160, 0, 320, 120}));
}

TEST_F(PrivacyMask, TheLayoutIsTheSameWhicheverThreadAsksFirst) {
    const std::function<void()> firstQueries[] = {
        [] { MotionDetectionOpen(0, 0, 0); },
        [] { SceneChangeDetectionOpen(0, 0, 0); },
        [] { MotionHeatmapOpen(0, 0, 0); },
        [] { VideoProtectionOpen(kCamera, 0, 0); },
        [] { GetCodecMaskParameter(RawRecord<CodecMaskRecord>().Get(), kCamera, 320, 240, nullptr, "1"); },
    };
    WriteHeatmapAreas(kStandardSize, {kRed});
    const auto mirrored = [] {
        RawRecord<CodecMaskRecord> record;
        GetCodecMaskParameter(record.Get(), kCamera, 320, 240, nullptr, "1");
        return record.RegionAt(52, 8) == RectList{Rect{160, 0, 320, 120}};
    };
    // A host's library may open a camera from its attach, where no thread can start or end.
    for (const bool underTheLoaderLock : {false, true}) {
        for (const auto& firstQuery : firstQueries) {
            SCOPED_TRACE(testing::Message() << underTheLoaderLock << ' ' << &firstQuery - firstQueries);
            // Installed anew in each round, because the library was unloaded at the end of the
            // previous one and the layout has to be found out afresh.
            const FakeSystemLanguage hebrew(Library(), kHebrew);
            bool mirroredWithoutCom = false, leftWithoutCom = false;
            const std::function<void()> ask = [&] {
                firstQuery();
                mirroredWithoutCom = mirrored();
            };
            Signal asked;
            std::thread asking([&] {
                underTheLoaderLock ? RunUnderTheLoaderLock(ask) : ask();
                const HRESULT apartment = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
                if (SUCCEEDED(apartment)) CoUninitialize();
                // S_OK means that COM was not yet initialised on this thread. S_FALSE or a
                // changed-mode error would show that the library had left it initialised.
                leftWithoutCom = apartment == S_OK;
                asked.Raise();
            });
            const bool answered = asked.Wait();
            // The wait gives up after a time. Joining a thread that hangs would hang the test as
            // well.
            answered ? asking.join() : asking.detach();  // A thread that hangs holds the loader lock.
            ASSERT_TRUE(answered);
            EXPECT_TRUE(mirroredWithoutCom);
            EXPECT_TRUE(leftWithoutCom);
            EXPECT_TRUE(mirrored());
            UnloadLibrary();
        }
    }
}

// A host may wait in a callback for a thread that masks a frame or applies an answer.
TEST_F(PrivacyMask, TheCallbacksMayWaitForAThreadThatMasksOrAnswers) {
    // Static because the callback is a plain function pointer and cannot capture anything.
    static std::thread masking;
    static Signal* masked;
    static std::vector<bool> inTime;
    VideoProtectionAddCallbackFunction([](int camera, int) LUMORA_CALL {
        masking = std::thread([camera] {
            Bytes frame(320 * 240 * 2);
            VideoMaskingProcessLive(camera, frame.data(), 320, 240, 0);
            ApplyAnswer(kMaskDialog, "Blur 2 1");
            masked->Raise();
        });
        // If the library held its masking lock during the callback, the new thread could not
        // finish and this wait would give false.
        inTime.push_back(masked->Wait());
    });
    for (const auto& openOrClose : {+[] { Open(); }, +[] { VideoProtectionClose(kCamera); }}) {
        Signal done;
        masked = &done;
        openOrClose();
        // The thread uses the signal of this round, so it must end before the signal does.
        masking.join();
    }
    EXPECT_THAT(inTime, ElementsAre(true, true));
}

TEST_F(PrivacyMask, TheCodecGetsTheRecoverableSetMirroredByTheLayout) {
    FakeSystemLanguage hebrew(Library(), kHebrew);
    const char* text = "text";
    RawRecord<CodecMaskRecord> record;
    // The flag "0" and a camera without regions both get a zero in one member and leave the rest
    // of the record alone.
    GetCodecMaskParameter(record.Get(), kCamera, 640, 480, text, "0");
    GetCodecMaskParameter(record.Get(), kCamera + 1, 640, 480, text, "1");
    EXPECT_EQ(record.At(12), 0);
    EXPECT_TRUE(record.OnlyChanged({12}));

    GetCodecMaskParameter(record.Get(), kCamera, 640, 480, text, "1");
    // The 48 bytes are the 32 of the RGNDATA header and 16 for one rectangle.
    EXPECT_THAT((std::array{record.At(8), record.At(12), record.At(40), record.At(48), record.At(72)}),
                ElementsAre(48, 220, 0, reinterpret_cast<int>(text), 1));
    EXPECT_THAT(record.RegionAt(52, 8), ElementsAre(Rect{320, 0, 640, 240}));
    // The rectangle is scaled and mirrored, but the bounds in the header stay as stored.
    EXPECT_EQ(std::bit_cast<Rect>(reinterpret_cast<RGNDATA*>(record.At(52))->rdh.rcBound), kRed);
    EXPECT_TRUE(record.OnlyChanged({8, 12, 40, 48, 52, 72}));
}

TEST_F(PrivacyMask, TheHardwareGetsBothSetsWhileOpenAndTheQueryLeavesMaskingOn) {
    constexpr Rect lowerBlack{100, 250, 110, 260};
    Set({{"Blur", "1"}, {"VideoSizeBlack", "720x576"}});
    WriteRegionBlock(kBlackFile, {kBlack, lowerBlack});
    RawRecord<HwMaskRecord> record;
    SetPrivacyMask_HW(kCamera, 360, 288, 7, record.Get());
    EXPECT_EQ(record.bytes[2428], 0);
    for (const int offset : {2448, 2452, 2456, 2460, 2512, 2516, 2520, 2524}) EXPECT_EQ(record.At(offset), 0);

    Open();
    SetPrivacyMask_HW(kCamera, 360, 288, 7, record.Get());
    // This member is a single byte, which the check by 32-bit members cannot skip, so the filler
    // is put back while reading it.
    EXPECT_EQ(std::exchange(record.bytes[2428], kUntouched), 1);
    // The two sevens are the number passed in. Offsets 2512 and 2520 tell whether a set's own size
    // differs from the one asked for: red is measured on 320 x 240, black on 360 x 288.
    EXPECT_THAT(
        (std::array{record.At(2448), record.At(2456), record.At(2512), record.At(2520), record.At(2536)}),
        ElementsAre(7, 7, 1, 0, 1));
    EXPECT_THAT(record.RegionAt(2452, 2516), ElementsAre(Rect{0, 0, 180, 144}));
    EXPECT_THAT(record.RegionAt(2460, 2524), ElementsAre(kBlack, lowerBlack));
    EXPECT_TRUE(record.OnlyChanged({2448, 2452, 2456, 2460, 2512, 2516, 2520, 2524, 2536}));
    EXPECT_EQ(State(), std::pair(1, 1));

    Set({{"ApplyProtection", "0"}});
    // Uses another size than before, because an answer remembered for a size may not look at the
    // files again. The query also takes over the stored switch, as the state below shows.
    SetPrivacyMask_HW(kCamera, 320, 288, 7, record.Get());
    EXPECT_EQ(State(), std::pair(0, 0));
    EXPECT_EQ(record.At(2512), 1) << "differs in height alone";

    fs::remove(DataFile(kBlackFile));
    SetPrivacyMask_HW(kCamera, 640, 480, 7, record.Get());
    EXPECT_EQ(record.At(2536), 0) << "blurs without a black set";
}

TEST_F(PrivacyMask, TheHardwareRemembersTwoSizesUntilTheCameraIsDeclaredAgain) {
    // Each call finds a region one pixel wider in the file, so the result tells when it was read.
    int call = 0;
    const auto readAt = [&](int width) {
        WriteRegionBlock(kRedFile, {{0, 0, ++call, 1}});
        RawRecord<HwMaskRecord> record;
        SetPrivacyMask_HW(kCamera, width, 240, 0, record.Get());
        return record.RegionAt(2452, 2516).at(0).right;
    };
    Open();
    // The third call repeats 1 from memory. Width 3000 then pushes out 1000, the first stored
    // although the last used, so 2000 is still remembered and 1000 is read again as 6.
    EXPECT_THAT(
        (std::array{readAt(1000), readAt(2000), readAt(1000), readAt(3000), readAt(2000), readAt(1000)}),
        ElementsAre(1, 2, 1, 4, 2, 6));
    AddMaskCamera(kCamera);
    EXPECT_EQ(readAt(1000), 7);
}

TEST_F(PrivacyMask, BadArgumentsGiveNeutralResults) {
    Open();
    RawRecord<CodecMaskRecord> codec;
    RawRecord<HwMaskRecord> hardware;
    // The nearest numbers outside the valid range 0 to 63.
    for (const int camera : {-1, 64}) {
        EXPECT_EQ(VideoProtectionOpen(camera, 320, 240), 0);
        EXPECT_EQ(State(camera), std::pair(0, 0));
        VideoProtectionSetEnableFlag(camera, 1);
        GetCodecMaskParameter(codec.Get(), camera, 320, 240, nullptr, "1");
        SetPrivacyMask_HW(camera, 320, 240, 0, hardware.Get());
    }
    GetCodecMaskParameter(codec.Get(), kCamera, 320, 240, nullptr, nullptr);
    EXPECT_TRUE(codec.OnlyChanged({}));
    EXPECT_TRUE(hardware.OnlyChanged({}));
    // Switching an invalid camera on must not create a settings file.
    EXPECT_FALSE(fs::exists(DataFile(kIni)));

    int count = 9;
    // Missing outputs are skipped one by one. The count is still written, as zero, because there
    // is nowhere to put the rectangles; the calls after it just have to return.
    VideoProtectionGetRectangle(kCamera, 320, 240, nullptr, &count, nullptr, nullptr);
    EXPECT_EQ(count, 0);
    VideoProtectionGetState(kCamera, nullptr, nullptr);
    VideoMaskingProcessLive(kCamera, nullptr, 320, 240, 0);
    GetCodecMaskParameter(nullptr, kCamera, 320, 240, nullptr, "1");
    SetPrivacyMask_HW(kCamera, 320, 240, 0, nullptr);
}

}  // namespace
}  // namespace lumora::test
