/*
 * Turns the command line into Options, or throws with a message that main prints; where an option
 * is repeated, the last value wins.
 */
#include "options.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace host {

const char kUsage[] =
    R"(A stand-in for Lumora's host: plays a video through the features and says what they find.

  --out FOLDER   where to leave pictures of the results: a full path
  --seconds N    stop after N seconds
  --stdin        read 640 x 480 YUY2 frames, 10 a second, instead of playing the generated scene
  --dialog NAME  open a settings dialog over the video instead
  --screenshot   when the video ends, save a picture of the dialog and close it
  --help         this text
)";

namespace {

int PositiveNumber(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The text ends in a null, so *end is zero only if all of it was read: "12x" stops at the x
    // and is refused. A number too large for int leaves number at 0 and is refused by the second
    // test.
    if (*end || number <= 0) throw std::invalid_argument("'" + text + "' is not a positive number");
    return number;
}

}  // namespace

Options ParseOptions(std::span<char*> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        // Takes the next argument whatever it looks like, and moves past it: "--out --help" makes
        // "--help" the folder, which then fails the full-path test below.
        const auto value = [&] {
            if (next == arguments.end()) throw std::invalid_argument(option + " needs a value");
            return *next++;
        };
        if (option == "--help") {
            // Parsing goes on, so an unknown option after --help still throws.
            options.help = true;
        } else if (option == "--stdin") {
            options.framesFromInput = true;
        } else if (option == "--seconds") {
            options.seconds = PositiveNumber(value());
        } else if (option == "--dialog") {
            options.dialog = value();
        } else if (option == "--screenshot") {
            options.screenshot = true;
        } else if (option == "--out") {
            options.output = value();
        } else {
            throw std::invalid_argument("unknown option " + option);
        }
    }
    // Loading Lumora has changed the current directory before main could note it.
    if (!options.help && !options.output.is_absolute())
        throw std::invalid_argument("--out needs a full path");
    return options;
}

}  // namespace host
