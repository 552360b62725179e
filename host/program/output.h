// What the person who runs the host gets to see.
#pragma once

#include <windows.h>

#include <filesystem>

#include "frame.h"

namespace host {

/// Starts the clock of the reports and names the folder for pictures.
void StartOutput(const std::filesystem::path& folder);

/// Prints one line at once, with the time and a topic. May be called from any thread.
[[gnu::format(gnu_printf, 2, 3)]] void Report(const char* topic, const char* format, ...);

/// Leaves the frame in the output folder as NAME.bmp. Throws if it cannot.
void SavePicture(const char* name, const Frame& frame);

/// The same for a screenshot of a window.
void SavePicture(const char* name, HWND window);

}  // namespace host
