/*
 * Takes a picture of a window's area on the screen and writes it as a 32-bit BMP file.
 * SaveScreenshot copies the screen into a bitmap, reads its pixels bottom-up and hands them to
 * WriteBitmap, which expects that order.
 */
#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace host {

/// Writes bottom-up rows as a BMP file. At 32 bits a pixel no row needs padding. Throws if it cannot.
inline void WriteBitmap(const std::filesystem::path& path, std::span<const RGBQUAD> pixels, int width) {
    const DWORD pixelBytes = pixels.size_bytes();
    // The width must not be zero, and the pixels must fill whole rows. A positive height marks the
    // rows as bottom-up.
    const LONG height = pixels.size() / width;
    const BITMAPINFOHEADER info{sizeof info, width, height, 1, 32, BI_RGB, pixelBytes, 0, 0, 0, 0};
    constexpr DWORD kHeaderBytes = sizeof(BITMAPFILEHEADER) + sizeof info;
    const BITMAPFILEHEADER header{MAKEWORD('B', 'M'), kHeaderBytes + pixelBytes, 0, 0, kHeaderBytes};

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(&info), sizeof info);
    file.write(reinterpret_cast<const char*>(pixels.data()), pixelBytes);
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

/// Saves the part of the screen that a window covers.
inline void SaveScreenshot(HWND window, const std::filesystem::path& path) {
    // Stays empty if GetWindowRect fails, as for a null window, and then the size check throws.
    RECT area{};
    GetWindowRect(window, &area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) throw std::runtime_error("there is no window to take a picture of");
    std::vector<RGBQUAD> pixels(width * height);
    BITMAPINFO info{{sizeof(BITMAPINFOHEADER), width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};

    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    // Made from the screen's context, because a new memory context holds a monochrome bitmap and
    // would give another.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // GetDIBits needs a bitmap that is not selected into a context, so the memory context goes
    // first.
    DeleteDC(memory);
    GetDIBits(screen, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    for (RGBQUAD& pixel : pixels) pixel.rgbReserved = 0;  // Viewers would take it for transparency.
    WriteBitmap(path, pixels, width);
}

}  // namespace host
