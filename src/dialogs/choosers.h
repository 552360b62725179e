// Small modal dialogs that ask one question for a larger one.
#pragma once

#include <windows.h>

#include <optional>

namespace lumora {

enum class RegionEdit { Add, Delete };

/// What to do with a rectangle just drawn. Like the others, it gives nothing if it is cancelled.
std::optional<RegionEdit> ChooseRegionEdit(HWND owner);

/// Both count from 0.
struct OutputChoice {
    int module = 0;
    int pin = 0;
};

std::optional<OutputChoice> ChooseOutput(HWND owner, OutputChoice current);

struct SuspensionChoice {
    /// 0 automatic, 1 manual.
    int mode = 0;
    int seconds = 0;
};

std::optional<SuspensionChoice> ChooseSuspension(HWND owner, SuspensionChoice current);

}  // namespace lumora
