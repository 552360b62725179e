/*
 * Converts a valid YUY2 frame to an uncompressed 24-bit bitmap in memory and writes it out in one
 * go, reporting neither skipped frames nor failed writes to the caller.
 */
#include "runtime/motion/debug_image.h"

#include <windows.h>

#include <atomic>
#include <cstdio>

#include "engines/image/yuy2.h"
#include "platform/files.h"

namespace lumora {

void SaveDebugImage(const FrameView& frame, int tag) {
    constexpr size_t kMaxPixelBytes = 0x4800000;
    constexpr DWORD kHeaderBytes = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    static std::atomic<int> imagesWritten;

    if (!frame.IsValid()) return;
    const auto [width, height] = frame.size;
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 321 needs 963, so the stride is
    // 964.
    const DWORD stride = (width * 3 + 3) & ~3;
    // The product is taken in 64 bits so that it cannot wrap and slip under the limit.
    if (uint64_t{stride} * height > kMaxPixelBytes) return;

    Bytes file;
    AppendBytes(file,
                BITMAPFILEHEADER{MAKEWORD('B', 'M'), kHeaderBytes + stride * height, 0, 0, kHeaderBytes});
    AppendBytes(file,
                BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0});
    file.resize(kHeaderBytes + stride * height);
    // A positive height in the header means that the bottom row comes first, so file row 0 takes
    // frame row height - 1.
    for (int y = 0; y < height; ++y)
        Yuy2RowToRgb24(frame.Row(height - 1 - y), &file[kHeaderBytes + y * stride], width);

    char path[MAX_PATH];
    // The counter keeps names apart within one run, even for the same tag, size and buffer.
    std::snprintf(path, sizeof path, "D://img//ZBar_ERROR_%d_%dx%d_%d_%d.bmp", tag, width, height,
                  imagesWritten++, reinterpret_cast<int>(frame.pixels));
    Patience patience;
    ReplaceFileBytes(path, file, patience);
}

}  // namespace lumora
