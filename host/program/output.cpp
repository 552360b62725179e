/*
 * Turns findings into timed lines on standard output and into bitmap files; StartOutput must come
 * first, as it sets the folder and the start time that the rest use.
 */
#include "output.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>

#include "screenshot.h"
#include "yuy2.h"

namespace host {
namespace {

std::filesystem::path g_folder;
DWORD g_start = 0;

std::filesystem::path PicturePath(const char* name) {
    return (g_folder / name).replace_extension("bmp");
}

}  // namespace

void StartOutput(const std::filesystem::path& folder) {
    g_folder = folder;
    g_start = GetTickCount();
}

void Report(const char* topic, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to 511 characters and a null.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::printf("%5.1f s  %-13s %s\n", (GetTickCount() - g_start) / 1000.0, topic, text);
    // Without this, lines would wait in the buffer when the output goes to a pipe or file.
    std::fflush(stdout);
}

void SavePicture(const char* name, const Frame& frame) {
    std::vector<RGBQUAD> pixels;
    // Frames are top-down, so the rows are gathered from the last to the first, the usual order in
    // a bitmap.
    for (int y = frame.height - 1; y >= 0; --y) {
        for (int x = 0; x < frame.width; ++x) {
            const Bgr colour = ToBgr(PixelAt(&frame.yuy2[y * frame.width * 2], x));
            pixels.push_back({colour.blue, colour.green, colour.red, 0});
        }
    }
    WriteBitmap(PicturePath(name), pixels, frame.width);
}

void SavePicture(const char* name, HWND window) {
    SaveScreenshot(window, PicturePath(name));
}

}  // namespace host
