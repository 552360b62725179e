// Stands in for the host's scaler: it keeps each camera's latest picture and samples the nearest pixels.
#include <array>
#include <cstring>
#include <mutex>
#include <vector>

#include "stand_ins.h"
#include "yuy2.h"

namespace {

// The mutex guards the other fields, since one thread may set a picture while another samples it.
struct Picture {
    std::mutex mutex;
    std::vector<uint8_t> yuy2;
    int width = 0;
    int height = 0;
};

std::array<Picture, 96> g_pictures;

Picture* PictureOf(int camera) {
    // A negative number becomes a huge size_t, so this one comparison rejects it too.
    return static_cast<size_t>(camera) < g_pictures.size() ? &g_pictures[camera] : nullptr;
}

}  // namespace

int LUMORA_CALL QueryImage(int camera, int width, int height, int asYuy2, int, int, unsigned char* out,
                           int*) {
    Picture* picture = PictureOf(camera);
    if (!picture || !out || width <= 0 || height <= 0) return 0;
    if (reinterpret_cast<uintptr_t>(out) % 16) return 0;  // A real scaler's aligned stores would crash.
    std::scoped_lock lock(picture->mutex);
    if (picture->yuy2.empty()) return 0;

    for (int y = 0; y < height; ++y) {
        // A 24-bit picture is written bottom-up. Scaling 240 rows to 120, its first row comes from
        // 119 * 240 / 120 = 238.
        const int sourceY = (asYuy2 ? y : height - 1 - y) * picture->height / height;
        const uint8_t* row = &picture->yuy2[sourceY * picture->width * 2];
        for (int x = 0; x < width; ++x) {
            const host::Yuv pixel = host::PixelAt(row, x * picture->width / width);
            // YUY2 shares chroma between two pixels: even ones write U, odd ones V. 24-bit rows
            // follow each other without padding.
            if (asYuy2) {
                *out++ = pixel.y;
                *out++ = x % 2 ? pixel.v : pixel.u;
            } else {
                const host::Bgr colour = host::ToBgr(pixel);
                std::memcpy(out, &colour, sizeof colour);
                out += sizeof colour;
            }
        }
    }
    return 1;
}

void LUMORA_CALL StandInSetPicture(int camera, const unsigned char* yuy2, int width, int height) {
    Picture* picture = PictureOf(camera);
    if (!picture) return;
    std::scoped_lock lock(picture->mutex);
    // Copies the pixels, so the caller may reuse its buffer. Null leaves an empty picture, for
    // which QueryImage returns 0.
    picture->yuy2.assign(yuy2, yuy2 ? yuy2 + width * height * 2 : nullptr);
    picture->width = width;
    picture->height = height;
}
