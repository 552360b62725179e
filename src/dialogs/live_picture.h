#pragma once

#include <memory>

#include "base/bytes.h"
#include "dialogs/settings_dialog.h"
#include "platform/canvas.h"
#include "platform/lock.h"

namespace lumora {

constexpr size_t kPreviewYuy2Bytes = kStandardSize.width * kStandardSize.height * 2;
constexpr size_t kPreviewRgbBytes = kStandardSize.width * kStandardSize.height * 3;

/// The latest 320 x 240 picture of a preview, black at first. Any thread may use it.
class LivePicture {
public:
    /// Takes the scaling library's picture of a camera. False, and no change, if there is none.
    bool Fetch(int camera);

    void SetYuy2(const uint8_t* frame, bool upright = true);

    /// From a bottom-up 24-bit picture.
    void SetRgb(const uint8_t* picture);
    void SetBlack();

    /// A bottom-up 24-bit copy.
    Bytes Copy() const;
    void Draw(Canvas& canvas, const Rect& target, bool mirrored) const;

private:
    using Pixels = AlignedBytes<kPreviewRgbBytes>;

    mutable CCriticalSection m_lock;
    std::unique_ptr<Pixels> m_pixels = std::make_unique<Pixels>();
    std::unique_ptr<Pixels> m_fetched = std::make_unique<Pixels>();
};

/// Brings fed frames to 320 x 240 YUY2. What it returns is valid until its next call.
class FrameScaler {
public:
    /// The frame itself if it has that size, else the scaling library's picture; null if there is none.
    uint8_t* Scale(const VideoFrame& frame);

    /// Picks the nearest pixels of the frame itself; null if it has none.
    uint8_t* Sample(const VideoFrame& frame);

private:
    using Pixels = AlignedBytes<kPreviewYuy2Bytes>;

    std::unique_ptr<Pixels> m_scaled = std::make_unique<Pixels>();
};

}  // namespace lumora
