#include "output.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>

#include "yuy2.h"

namespace host {
namespace {

std::filesystem::path g_folder;
DWORD g_start = 0;

}  // namespace

void StartOutput(const std::filesystem::path& folder) {
    g_folder = folder;
    g_start = GetTickCount();
}

void Report(const char* topic, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::printf("%5.1f s  %-13s %s\n", (GetTickCount() - g_start) / 1000.0, topic, text);
    std::fflush(stdout);
}

void SavePicture(const char* name, const Frame& frame) {
    // At 32 bits a pixel no row needs padding.
    std::vector<RGBQUAD> pixels;
    for (int y = frame.height - 1; y >= 0; --y) {
        for (int x = 0; x < frame.width; ++x) {
            const Bgr colour = ToBgr(PixelAt(&frame.yuy2[y * frame.width * 2], x));
            pixels.push_back({colour.blue, colour.green, colour.red, 0});
        }
    }
    const DWORD pixelBytes = pixels.size() * sizeof(RGBQUAD);
    const BITMAPINFOHEADER info{
        sizeof info, frame.width, frame.height, 1, 32, BI_RGB, pixelBytes, 0, 0, 0, 0};
    constexpr DWORD kHeaderBytes = sizeof(BITMAPFILEHEADER) + sizeof info;
    const BITMAPFILEHEADER header{MAKEWORD('B', 'M'), kHeaderBytes + pixelBytes, 0, 0, kHeaderBytes};

    const auto path = (g_folder / name).replace_extension("bmp");
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(&info), sizeof info);
    file.write(reinterpret_cast<const char*>(pixels.data()), pixelBytes);
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace host
