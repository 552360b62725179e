#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace host {

extern const char kUsage[];

struct Options {
    bool help = false;
    bool framesFromInput = false;
    bool screenshot = false;
    std::string dialog;
    std::optional<int> seconds;
    std::filesystem::path output;
};

/// Throws std::invalid_argument with a message for the user.
Options ParseOptions(std::span<char*> arguments);

}  // namespace host
