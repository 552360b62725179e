/*
 * Holds a preview's picture behind a lock and brings camera frames to the standard size.
 * LivePicture replaces its pixels under that lock, so a reader on another thread gets one whole
 * picture and not parts of two. FrameScaler has no lock and returns a pointer to the frame or to
 * its single buffer.
 */
#include "dialogs/live_picture.h"

#include "engines/image/image.h"
#include "engines/image/yuy2.h"
#include "engines/preview_pixels.h"
#include "lumora/host_libraries.h"

namespace lumora {

bool LivePicture::Fetch(int camera) {
    std::scoped_lock lock(m_lock);
    int unused = 0;
    if (!QueryImage(camera, kStandardSize.width, kStandardSize.height, 0, 1, 1, m_fetched->data(), &unused)) {
        return false;
    }
    // QueryImage fills the spare buffer, so a failure leaves the shown picture intact. Success
    // only exchanges two pointers, and the old picture becomes the next call's spare.
    m_pixels.swap(m_fetched);
    return true;
}

void LivePicture::SetYuy2(const uint8_t* frame, bool upright) {
    std::scoped_lock lock(m_lock);
    const auto convert = upright ? Yuy2ToRgb24Flip : Yuy2ToRgb24;
    convert(frame, m_pixels->data(), kStandardSize.width, kStandardSize.height);
}

void LivePicture::SetRgb(const uint8_t* picture) {
    std::scoped_lock lock(m_lock);
    std::copy_n(picture, m_pixels->size(), m_pixels->begin());
}

void LivePicture::SetBlack() {
    std::scoped_lock lock(m_lock);
    std::ranges::fill(*m_pixels, 0);
}

Bytes LivePicture::Copy() const {
    std::scoped_lock lock(m_lock);
    return {m_pixels->begin(), m_pixels->end()};
}

void LivePicture::Draw(Canvas& canvas, const Rect& target, bool mirrored) const {
    std::scoped_lock lock(m_lock);
    canvas.Picture(m_pixels->data(), kStandardSize, target, mirrored);
}

uint8_t* FrameScaler::Scale(const VideoFrame& frame) {
    if (frame.size == kStandardSize) return frame.yuy2;
    int unused = 0;
    const bool scaled = QueryImage(frame.camera, kStandardSize.width, kStandardSize.height, 1, 1, 0,
                                   m_scaled->data(), &unused);
    return scaled ? m_scaled->data() : nullptr;
}

uint8_t* FrameScaler::Sample(const VideoFrame& frame) {
    // YUY2 shares colour between two neighbouring pixels, so a frame one pixel wide has no whole
    // pair to sample.
    if (!FrameView{frame.yuy2, frame.size}.IsValid() || frame.size.width < 2) return nullptr;
    SampleYuy2(frame.yuy2, frame.size, m_scaled->data(), kStandardSize);
    return m_scaled->data();
}

}  // namespace lumora
