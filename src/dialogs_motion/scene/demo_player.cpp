/*
 * Decodes a fixed stretch of an AVI file on a worker thread and hands each usable picture to a
 * callback. The constructor starts the thread, which opens the file, checks its length and repeats
 * the stretch until told to stop. The state is published through an atomic that the owner can
 * poll. The destructor sets the stop event and waits for the thread, so the callback is not called
 * after the player is gone.
 */
#include "dialogs_motion/scene/demo_player.h"

#include <objbase.h>
#include <vfw.h>

#include "base/geometry.h"
#include "dialogs/live_picture.h"
#include "platform/guard.h"
#include "runtime/folders.h"

namespace lumora {
namespace {

// All numbers are in frames. The length serves to recognise the right file, the range to play
// includes both ends, and the alarm begins one frame after the last member.
struct Demonstration {
    const char* file;
    int length;
    int firstFrame;
    int lastFrame;
    int alarmAfterFrame;
};

// The position is the demonstration's number. The first one plays frames 150 to 326 of 327 and
// shows the alarm from 261 on.
constexpr Demonstration kDemonstrations[] = {
    {"VideoFocusChange.avi", 327, 150, 326, 260},
    {"VideoViewChange1.avi", 490, 110, 379, 260},
    {"VideoViewChange2.avi", 312, 80, 279, 200},
};

constexpr DWORD kFrameMs = 33;
constexpr DWORD kBetweenPassesMs = 100;

/// The first video stream of an AVI file.
class AviVideo {
public:
    explicit AviVideo(const std::string& path) {
        if (AVIFileOpenA(Out(m_file), path.c_str(), OF_READ | OF_SHARE_DENY_WRITE, nullptr) != AVIERR_OK)
            return;
        if (AVIFileGetStream(m_file.get(), Out(m_stream), streamtypeVIDEO, 0) != AVIERR_OK) return;
        // A frame's header is as long as the stream's format says, or the reader's own when it decompresses.
        if (AVIStreamReadFormat(m_stream.get(), 0, nullptr, &m_formatBytes) != AVIERR_OK ||
            m_formatBytes < LONG{sizeof(BITMAPINFOHEADER)})
            return;
        // No format is asked for, so the decoder settles on one, and Picture has to check what it
        // gets.
        m_reader.reset(AVIStreamGetFrameOpen(m_stream.get(), nullptr));
    }

    bool IsOpen() const { return m_reader != nullptr; }
    int Length() const { return AVIStreamLength(m_stream.get()); }

    /// Null unless the frame really is a 320 x 240 picture of 24 bits. The reader tells in the header how
    /// many bytes of pixels it holds; the file's own claims are believed no further.
    const uint8_t* Picture(int index) const {
        // The memory belongs to the reader, and the next call may reuse it, so a picture has to be
        // used or copied before another is asked for.
        const auto* header = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(m_reader.get(), index));
        const bool usable =
            header && header->biSize >= sizeof *header && LONG(header->biSize) <= m_formatBytes &&
            Size{header->biWidth, header->biHeight} == kStandardSize && header->biBitCount == 24 &&
            header->biCompression == BI_RGB && header->biSizeImage >= kPreviewRgbBytes;
        return usable ? reinterpret_cast<const uint8_t*>(header) + header->biSize : nullptr;
    }

private:
    // Declared ahead of the file, stream and reader, so the library is initialised before they are
    // opened and shut down after they are released.
    struct Services {
        Services() { AVIFileInit(); }
        ~Services() { AVIFileExit(); }
    } m_services;
    ComPtr<IAVIFile> m_file;
    ComPtr<IAVIStream> m_stream;
    LONG m_formatBytes = 0;
    Owned<PGETFRAME, AVIStreamGetFrameClose> m_reader;
};

}  // namespace

// Any number is accepted: -1 becomes 0, and 3 becomes 2. The thread is the last member to be
// initialised, because it uses the others as soon as it starts.
DemoPlayer::DemoPlayer(int demonstration, Screen screen)
    : m_demonstration(std::clamp<int>(demonstration, 0, std::size(kDemonstrations) - 1)),
      m_screen(std::move(screen)),
      m_stop(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      m_thread(CreateThread(nullptr, 0, DemoPlayerThreadProc, this, 0, nullptr)) {}

DemoPlayer::~DemoPlayer() {
    // The event is reset by hand and nobody resets it, so every later Pause returns at once as
    // well.
    SetEvent(m_stop.get());
    if (m_thread) WaitForSingleObject(m_thread.get(), INFINITE);
}

DWORD WINAPI DemoPlayer::DemoPlayerThreadProc(void* player) {
    Guarded([&] { static_cast<DemoPlayer*>(player)->DemoPlayerThread(); });
    return 0;
}

// Waits on the stop event instead of sleeping, so the destructor need not sit out the pause. Only
// a timeout lets playing go on; a failed wait ends it too.
bool DemoPlayer::Pause(DWORD milliseconds) const {
    return WaitForSingleObject(m_stop.get(), milliseconds) == WAIT_TIMEOUT;
}

void DemoPlayer::DemoPlayerThread() {
    const Demonstration& demo = kDemonstrations[m_demonstration];
    const AviVideo video(ExePath(demo.file));
    if (!video.IsOpen()) return;
    if (video.Length() != demo.length) {
        m_state = State::WrongFile;
        return;
    }

    do {
        for (int index = demo.firstFrame; index <= demo.lastFrame; ++index) {
            m_state = index > demo.alarmAfterFrame ? State::Alarm : State::BeforeAlarm;
            // An unusable frame is skipped but still takes its time, which keeps the alarm at its
            // usual moment.
            if (const uint8_t* picture = video.Picture(index)) m_screen(picture);
            if (!Pause(kFrameMs)) return;
        }
        m_state = State::BeforeAlarm;
    } while (Pause(kBetweenPassesMs));
}

}  // namespace lumora
