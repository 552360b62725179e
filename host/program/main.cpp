/*
 * Runs the program from its arguments to its exit code. Run prepares Lumora and the output, then
 * either plays the video through the features or opens one dialog. In the first case each frame
 * goes to the features in turn, and after the last frame they sum up.
 */
#include <windows.h>

#include <objbase.h>

#include <cstdio>

#include "dialog.h"
#include "lumora/lumora.h"
#include "open_features.h"
#include "options.h"
#include "output.h"
#include "player.h"

namespace host {
namespace {

void PlayThroughFeatures(const Options& options) {
    constexpr int kFramesPerProgressLine = 5 * kFramesPerSecond;

    // Opened before the player, whose first frame is due from the moment it is constructed.
    const auto features = OpenFeatures();
    Player player(options);
    while (const auto frame = player.NextFrame()) {
        if (player.FramesPlayed() == 1) SavePicture("camera", *frame);
        for (const auto& feature : features) feature->Process(*frame);
        if (player.FramesPlayed() % kFramesPerProgressLine == 0) {
            Report("progress", "%d frames played", player.FramesPlayed());
        }
    }
    if (player.FramesPlayed() == 0) throw std::runtime_error("the video has no frames");
    for (const auto& feature : features) feature->Finish();
}

void Run(const Options& options) {
    CoInitialize(nullptr);  // Lumora reads its language file through COM and leaves this to its host.
    StartOutput(options.output);
    VideoProcessSetParentWindow(GetDesktopWindow());
    VideoProcessSetCameraName(kCamera, "Front door");
    (options.dialog.empty() ? PlayThroughFeatures : RunDialog)(options);
    VideoProcessTerminate();
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) try {
    const host::Options options = host::ParseOptions({argv + 1, argv + argc});
    if (options.help) {
        std::fputs(host::kUsage, stdout);
    } else {
        host::Run(options);
    }
    return 0;
} catch (const std::invalid_argument& error) {
    // Bad arguments exit with 2, other failures with 1. This handler must come first, because
    // std::invalid_argument is itself a std::exception.
    std::fprintf(stderr, "LumoraHost: %s (see --help)\n", error.what());
    return 2;
} catch (const std::exception& error) {
    std::fprintf(stderr, "LumoraHost: %s\n", error.what());
    return 1;
}
