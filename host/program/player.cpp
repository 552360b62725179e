/*
 * Paces the video: NextFrame decodes a picture, keeps messages flowing until it is due, sets the
 * next due time, and only then hands the picture out.
 */
#include "player.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "feature.h"
#include "scene.h"
#include "stand_ins.h"

namespace host {
namespace {

void DispatchMessagesUntil(DWORD due) {
    for (;;) {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
        // The unsigned difference survives a wrap of the tick count: due 5 less now 0xFFFFFFFB
        // gives 10.
        const int left = due - GetTickCount();
        if (left <= 0) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, left, QS_ALLINPUT);
    }
}

}  // namespace

Player::Player(const Options& options) : m_fromInput(options.framesFromInput), m_seconds(options.seconds) {
    if (m_fromInput) {
        _setmode(_fileno(stdin), _O_BINARY);
    } else if (!m_seconds && (options.dialog.empty() || options.screenshot)) {
        m_seconds = kSceneSeconds;
    }
}

std::optional<Frame> Player::NextFrame() {
    // Without a limit this comparison is false and play goes on. With 3 seconds, 29 / 10 is 2 and
    // continues, while 30 / 10 is 3 and stops after 30 frames.
    if (m_played / kFramesPerSecond == m_seconds) return std::nullopt;
    auto frame = Decode();
    if (!frame) return std::nullopt;

    DispatchMessagesUntil(m_due);
    // A late frame delays the rest: catching up would shorten what the engines measure.
    m_due = GetTickCount() + 1000 / kFramesPerSecond;
    ++m_played;
    StandInSetPicture(kCamera, frame->yuy2.data(), frame->width, frame->height);
    return frame;
}

std::optional<Frame> Player::Decode() const {
    if (!m_fromInput) return RenderScene(double(m_played) / kFramesPerSecond);
    Frame frame;
    // The whole frame is read as one item, so a partial frame at the end counts as none.
    if (std::fread(frame.yuy2.data(), frame.yuy2.size(), 1, stdin) != 1) return std::nullopt;
    return frame;
}

}  // namespace host
