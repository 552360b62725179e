#pragma once

#include <filesystem>
#include <optional>
#include <span>

namespace host {

extern const char kUsage[];

struct Options {
    bool help = false;
    bool framesFromInput = false;
    std::optional<int> seconds;
    std::filesystem::path output;
};

/// Throws std::invalid_argument with a message for the user.
Options ParseOptions(std::span<char*> arguments);

}  // namespace host
