/*
 * Runs the scene change detector on made-up pictures under a fake clock and checks when alarms
 * start, repeat and reach the callback. OpenOnSteadyScene reopens the camera and settles it on a
 * chequered picture; Watch then shows another picture for some seconds and returns one character
 * per frame, while Record turns callbacks into lines of text stamped with the current second.
 * Output renewals come from a window timer instead, so tests pump messages on their own thread to
 * get them. The last part of the delay, sound and interval rules comes from the settings file,
 * read when the camera opens.
 */
#include <cstring>
#include <thread>

#include "formats/token_list.h"
#include "library/bridge.h"
#include "portable/frames.h"
#include "stand_ins.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kIni[] = "VideoSceneSet.ini";
constexpr int kCamera = 1;

class SceneChange : public LibraryTest {
protected:
    SceneChange() {
        calls.clear();
        WriteIni(kIni, "Cam2", {{"ApplyFocus", "1"}, {"ApplyView", "1"}, {"DelayTime", "3"}});
        SceneChangeAddCallbackFunctionExt(Record);
    }

    // Its results are static because the library takes a plain function without a context pointer.
    static void LUMORA_CALL Record(int camera, const char* sound, int module, int pin, int isNew, int delayMs,
                                   int width, int height, int one, uint8_t* snapshot) {
        // A snapshot is missing exactly when its width is zero, in which case the copy below is
        // empty.
        EXPECT_TRUE(camera == kCamera && one == 1 && !snapshot == !width);
        std::ostringstream call;
        call << second << "s " << (isNew ? "new" : "again") << " '" << fs::path(sound).filename().string()
             << "' " << module << '/' << pin << ' ' << delayMs << ' ' << width << 'x' << height;
        calls.push_back(call.str());
        lastSnapshot.assign(snapshot, snapshot + width * height * 2);
    }

    /// One character per frame, a second apart: '.' no alarm, '!' a new one, '#' one that goes on.
    std::string Watch(TestFrame frame, int frames) {
        StandInSetPicture(kCamera, frame.data(), frame.size.width, frame.size.height);
        std::string results;
        // The counter is static and stays one past the last frame, so a callback from the timer
        // after 13 frames is stamped 14s.
        for (second = 1; second <= frames; ++second) {
            ticks.Advance(1001);
            char isNew = 9;
            const int state =
                SceneChangeDetection(kCamera, frame.data(), frame.size.width, frame.size.height, &isNew);
            // An untouched 9 means the frame was not processed, for instance because the camera is
            // closed.
            results += isNew == 9 ? '?' : isNew ? '!' : state == 2 ? '#' : '.';
        }
        return results;
    }

    void OpenOnSteadyScene(Size size = kStandardSize) {
        // Closing first ends an earlier alarm and makes the opening read the settings again.
        SceneChangeDetectionClose(kCamera);
        ASSERT_TRUE(SceneChangeDetectionOpen(kCamera, 0, 0));
        EXPECT_EQ(Watch(TestFrame(size).Chequer(size.width / 8), 8), "........");
    }

    /// Dispatches messages up to the next tick of the timer that renews outputs.
    static void DispatchTimer() {
        // GetMessageW blocks until something arrives, so this returns after one timer message,
        // with other messages dispatched on the way.
        for (MSG message; GetMessageW(&message, nullptr, 0, 0);) {
            DispatchMessageW(&message);
            if (message.message == WM_TIMER) return;
        }
    }

    static inline std::vector<std::string> calls;
    static inline Bytes lastSnapshot;
    static inline int second;
    FakeTicks ticks{Library()};
};

TEST_F(SceneChange, ACoveredDefocusedOrTurnedCameraRaisesOneAlarmAfterTheDelay) {
    EXPECT_EQ(Watch(TestFrame(), 1), "?");
    for (const Size size : {kStandardSize, Size{704, 576}}) {
        const int side = size.width / 8;
        // A blank picture stands for a covered camera, reduced contrast for lost focus, and
        // squares shifted by half their side for a turned camera.
        for (const TestFrame& frame : {TestFrame(size), TestFrame(size).Chequer(side, {}, 70, 160),
                                       TestFrame(size).Chequer(side, {side / 2, side / 2})}) {
            OpenOnSteadyScene(size);
            calls.clear();
            // With a delay of 3 the alarm comes on the third changed frame, and the rest merely
            // continue it. The snapshot measures 320 x 240 for both frame sizes.
            EXPECT_EQ(Watch(frame, 12), "..!#########");
            EXPECT_THAT(calls, ElementsAre("3s new '' 0/0 6000 320x240"));
        }
    }

    StandInSetPicture(kCamera, nullptr, 0, 0);
    EXPECT_EQ(SceneChangeDetection(kCamera, TestFrame().data(), 704, 576, nullptr), 0);
    EXPECT_EQ(SceneChangeDetection(kCamera, nullptr, 320, 240, nullptr), 0);
    VideoProcessTerminate();
    // The alarm goes on, so that call has neither closed the camera nor reset it.
    EXPECT_EQ(Watch(TestFrame({704, 576}), 1), "#");
}

TEST_F(SceneChange, TheSnapshotShowsTheOldViewOrTheLostFocus) {
    const TestFrame steady = TestFrame().Chequer(40), turned = TestFrame().Chequer(40, {20, 20}), covered;
    // A turned camera delivers the view from before the change, a covered one the picture that
    // raised the alarm.
    for (const auto& [alarming, snapshot] : {std::pair{turned, steady}, {covered, covered}}) {
        OpenOnSteadyScene();
        EXPECT_EQ(Watch(alarming, 3), "..!");
        EXPECT_TRUE(lastSnapshot == snapshot.bytes);
    }
}

TEST_F(SceneChange, EveryCamerasBufferSuitsTheScaler) {
    TestFrame frame({32, 24});
    for (int camera = 0; camera < 64; ++camera) {
        StandInSetPicture(camera, frame.data(), 32, 24);
        SceneChangeDetectionOpen(camera, 0, 0);
        char isNew = 9;
        SceneChangeDetection(camera, frame.data(), 32, 24, &isNew);
        // A camera whose picture could not be fetched would leave the 9 in place.
        EXPECT_EQ(isNew, 0) << "no picture was fetched for camera " << camera;
    }
}

TEST_F(SceneChange, SoundAndOutputRepeatByTheirOwnPeriods) {
    Bytes twoSeconds(16'000);
    const int32_t bytesPerSecond = 8000;
    // Offset 28 of a WAV header holds the bytes per second: 16000 / 8000 makes two seconds.
    std::memcpy(&twoSeconds[28], &bytesPerSecond, 4);
    WriteBytes("Bell.wav", twoSeconds);
    WriteIni(kIni, "WavePath", {{"1", DataFile("Bell.wav").string()}});
    WriteIni(kIni, "Cam2", {{"WaveAlarm", "1"}, {"IoAlarm", "1"}, {"IoAlarmMod", "2"}, {"IoAlarmPin", "15"}});
    static UINT timerMs;
    const ImportHook timer(
        Library(), "SetTimer", +[](HWND window, UINT_PTR id, UINT ms, TIMERPROC procedure) WINAPI {
            timerMs = ms;
            return SetTimer(window, id, ms, procedure);
        });
    OpenOnSteadyScene();
    EXPECT_EQ(timerMs, 50u) << "the period that keeps an output on";

    Watch(TestFrame(), 13);
    // The output repeats every 5 seconds, at 8 and 13. The sound repeats after 5 seconds plus its
    // own length of 2, at 10. Module and pin are reported one higher than stored.
    EXPECT_THAT(calls,
                ElementsAre("3s new 'Bell.wav' 3/16 6000 320x240", "8s again '' 3/16 6000 320x240",
                            "10s again 'Bell.wav' 0/0 6000 320x240", "13s again '' 3/16 6000 320x240"));

    calls.clear();
    DispatchTimer();
    // Renewals from the timer carry a delay of 0, which tells them from the repeats by frames.
    EXPECT_THAT(calls, ElementsAre("14s again '' 3/16 0 320x240"));

    Watch(TestFrame(), 2);
    // One steady frame ends the alarm, so the next covered frames have to wait out the delay
    // again.
    Watch(TestFrame().Chequer(40), 1);
    calls.clear();
    Watch(TestFrame(), 10);
    EXPECT_THAT(calls,
                ElementsAre(StartsWith("3s new"), StartsWith("8s again ''"), StartsWith("10s again 'B")))
        << "a new alarm starts both periods afresh";
}

TEST_F(SceneChange, AShortSoundFileLeavesThePeriodAndTheCallbackMayCloseTheCamera) {
    // The bytes per second end at byte 32, so a file of 31 bytes has no complete value and the
    // period stays at 5 seconds.
    WriteBytes("Short.wav", Bytes(31, 1));
    WriteIni(kIni, "WavePath", {{"1", DataFile("Short.wav").string()}});
    WriteIni(kIni, "Cam2", {{"WaveAlarm", "1"}});
    OpenOnSteadyScene();
    Watch(TestFrame(), 8);
    EXPECT_THAT(calls, ElementsAre(StartsWith("3s new"), StartsWith("8s again 'Short.wav'")));
    DispatchTimer();
    EXPECT_EQ(calls.size(), 2u) << "there is no output to renew";

    SceneChangeAddCallbackFunctionExt(
        [](int camera, const char* sound, int, int, int, int, int, int, int, uint8_t*) LUMORA_CALL {
            SceneChangeDetectionClose(camera);
            // The sound's name must stay readable after the callback has closed the camera.
            EXPECT_THAT(sound, testing::EndsWith("Short.wav"));
        });
    // The sound was last due at 8, so it is due again on the fifth frame here. Its callback closes
    // the camera, that frame still reports the alarm, and the sixth finds the camera closed.
    EXPECT_EQ(Watch(TestFrame(), 6), "#####?");
}

// The host's thread here applies an answer, which takes the lock of masking and then closes the camera,
// while the callback waits for it and then masks its snapshot.
TEST_F(SceneChange, TheCallbackFromFramesOrTheTimerMayWaitForAThreadThatClosesTheCamera) {
    static bool fromTimer;
    static Signal *called, *answered;
    SceneChangeAddCallbackFunctionExt([](int camera, const char*, int, int, int isNew, int delayMs, int width,
                                         int height, int, uint8_t* snapshot) LUMORA_CALL {
        // Picks a renewal by the timer or a new alarm by a frame, depending on the round. Clearing
        // the pointer makes the callback act once.
        if (!called || (fromTimer ? delayMs != 0 : !isNew)) return;
        std::exchange(called, nullptr)->Raise();
        if (answered->Wait())
            VideoMaskingProcessLive(camera, snapshot, width, height, 0);
        else
            ADD_FAILURE() << "the camera's lock is held " << (fromTimer ? "by the timer" : "by processing");
    });
    WriteIni(kIni, "Cam2", {{"IoAlarm", "1"}});

    for (const bool timer : {false, true}) {
        OpenOnSteadyScene();
        Signal inCallback, done;
        fromTimer = timer;
        called = &inCallback;
        answered = &done;
        std::thread answering([&] {
            if (inCallback.Wait()) ApplyAnswer(kSceneDialog, "NonStopClose 01");
            done.Raise();
        });
        Watch(TestFrame(), 3);
        // In the frame round the callback has already cleared the pointer and the loop is skipped;
        // in the timer round messages are pumped until a tick does so.
        for (MSG message; called && GetMessageW(&message, nullptr, 0, 0);) DispatchMessageW(&message);
        answering.join();
    }
}

// As the host guide asks, the host's shutdown thread unloads the library only after every call has returned,
// but the host's own thread may be in a tick of the output timer then, here in the callback.
TEST_F(SceneChange, AnUnloadDuringATickLeavesTheLibraryInPlaceUntilTheTickHasReturned) {
    static Signal *ticking, *released;
    SceneChangeAddCallbackFunctionExt(
        [](int, const char*, int, int, int, int delayMs, int, int, int, uint8_t*) LUMORA_CALL {
            if (delayMs != 0 || !ticking) return;
            std::exchange(ticking, nullptr)->Raise();
            EXPECT_TRUE(released->Wait());
        });
    WriteIni(kIni, "Cam2", {{"IoAlarm", "1"}});
    OpenOnSteadyScene();
    Watch(TestFrame(), 3);

    Signal inTick, done;
    ticking = &inTick;
    released = &done;
    std::thread shutdown = ShutDownOnceRaised(inTick, done);
    const AccessViolations violations;
    DispatchTimer();
    shutdown.join();
    // If the code were unmapped before the tick had returned through it, the return would fault
    // and be counted.
    EXPECT_EQ(violations.Count(), 0);
    EXPECT_EQ(GetModuleHandleA("Lumora.dll"), nullptr);
}

TEST_F(SceneChange, TheIntervalBetweenAlarmsIsInMinutes) {
    WriteIni(kIni, "Cam2", {{"AlarmIntervalEnable", "1"}, {"AlarmIntervalTime", "1"}});
    OpenOnSteadyScene();
    EXPECT_EQ(Watch(TestFrame(), 3), "..!");
    Watch(TestFrame().Chequer(40), 1);
    // The delay of 3 is over within these eight frames, but the minute since the first alarm is
    // not.
    EXPECT_EQ(Watch(TestFrame(), 8), "........");
}

TEST_F(SceneChange, TheSkipAreaIsScaledFromItsStoredSize) {
    const TestFrame rightCovered = TestFrame().Chequer(40).Paint({180, 0, 320, 240});
    // A stored 720 x 576 means coordinates on 360 x 288, so 190 becomes 190 * 320 / 360 = 168.9
    // and the area includes the covered part from 180 on.
    WriteRegionBlock("VideoSceneMask2.rgn", {{190, 0, 360, 288}});
    WriteIni(kIni, "Cam2", {{"VideoSize", "720x576"}});
    OpenOnSteadyScene();
    EXPECT_EQ(Watch(rightCovered, 5), ".....");
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SceneChange, EachReaderHasItsOwnDefaults) {
    WriteIni(kIni, "Cam2",
             {{"ApplyFocus", "2"}, {"ApplyView", "2"}, {"DelayTime", "2"}, {"NeverRecycle", "1"}});
    UnloadLibrary();
    // The fixture's clock was installed in the library that has just been unloaded, so the new one
    // needs its own.
    const FakeTicks restarted(Library());
    // The state query takes a stored 2 as off, a camera without settings as on, and numbers out of
    // range as off.
    for (const auto& [camera, on] : {std::pair{0, 1}, {kCamera, 0}, {70, 0}, {-1, 0}}) {
        char view = 9, focus = 9;
        SceneChangeGetState(camera, &view, &focus);
        EXPECT_TRUE(view == on && focus == on) << camera;
    }
    EXPECT_TRUE(SceneChangeIsKeepRecord(kCamera));

    OpenOnSteadyScene();
    // The detector reads the same 2 differently: off for the view, so a turned camera raises
    // nothing, but on for the focus. The stored delay of 2 does not apply either, and the alarm
    // comes on the fifth frame, as without a stored delay.
    EXPECT_EQ(Watch(TestFrame().Chequer(40, {20, 20}), 6), "......");
    EXPECT_EQ(Watch(TestFrame(), 6), "....!#");
    WriteIni(kIni, "Cam2", {{"NeverRecycle", "0"}});
    // The open camera keeps the value it was opened with; once closed, the file decides.
    EXPECT_TRUE(SceneChangeIsKeepRecord(kCamera));
    SceneChangeDetectionClose(kCamera);
    EXPECT_FALSE(SceneChangeIsKeepRecord(kCamera));

    WriteIni(kIni, "Cam2", {{"DelayTime", "1800"}});
    OpenOnSteadyScene();
    EXPECT_EQ(Watch(TestFrame(), 8), "........") << "the longest delay is kept";

    fs::remove(DataFile(kIni));
    WriteIni(kIni, "Cam2", {{"ApplyFocus", "1"}});
    OpenOnSteadyScene();
    EXPECT_EQ(Watch(TestFrame(), 6), "....!#") << "focus alone, without a stored delay";

    fs::remove(DataFile(kIni));
    WriteIni(kIni, "Cam2", {{"ApplyView", "1"}});
    // With a picture 320 wide, covering 100 columns stays below the limit and 130 exceeds it.
    for (const auto& [right, results] : {std::pair{100, "......"}, {130, "....!#"}}) {
        OpenOnSteadyScene();
        EXPECT_EQ(Watch(TestFrame().Chequer(40).Paint({0, 0, right, 240}), 6), results)
            << "the view alone, at the usual sensitivity, covered up to " << right;
    }
}

}  // namespace
}  // namespace lumora::test
