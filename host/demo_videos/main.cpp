// Writes the three videos that the video-change dialog demonstrates with, into the current folder.
// It runs on the building machine.
//
// They are uncompressed, so that no codec is needed, and yet small: the index of an AVI file may name the
// same picture any number of times, and each video has only a dozen different ones.
#include <fstream>
#include <functional>
#include <string>

#include "scene.h"
#include "yuy2.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kPictureBytes = kWidth * kHeight * 3;
constexpr int kSteps = 12;
constexpr int kFramesPerStep = 2;

/// The colour of a pixel when the change has come `step` of kSteps steps.
using Effect = std::function<host::Bgr(int x, int y, int step)>;

// Renders the scene once and samples every second pixel of it. Coordinates outside are clamped, so
// the effects may ask beyond the edge and get the edge repeated.
host::Bgr Yard(int x, int y) {
    static const host::Frame yard = host::RenderScene(0);
    const int row = std::clamp(2 * y, 0, yard.height - 1);
    return host::ToBgr(host::PixelAt(&yard.yuy2[row * yard.width * 2], std::clamp(2 * x, 0, yard.width - 1)));
}

// Averages a square around the pixel, with i running through it row by row. Step 0 has radius 0
// and leaves the pixel as it is; step 12 has radius 6 and averages 13 x 13 = 169 pixels.
host::Bgr Defocused(int x, int y, int step) {
    const int radius = (step + 1) / 2;
    const int count = (2 * radius + 1) * (2 * radius + 1);
    int blue = 0, green = 0, red = 0;
    for (int i = 0; i < count; ++i) {
        const host::Bgr pixel = Yard(x - radius + i % (2 * radius + 1), y - radius + i / (2 * radius + 1));
        blue += pixel.blue, green += pixel.green, red += pixel.red;
    }
    return {uint8_t(blue / count), uint8_t(green / count), uint8_t(red / count)};
}

host::Bgr Turned(int x, int y, int step) {
    return Yard(x + 14 * step, y - 5 * step);
}

host::Bgr Covered(int x, int y, int step) {
    // The slanted edge moves in from the left. At step 12 the bound is 400, above the largest x +
    // y / 3 of 319 + 79 = 398, so the cloth covers everything; at step 0 it covers nothing.
    const bool underCloth = x + y / 3 < step * (kWidth + kHeight / 3) / kSteps;
    return underCloth ? host::Bgr{48, 54, 68} : Yard(x, y);
}

// Copies the words as they lie in memory, so the machine must be little-endian, as AVI files are.
std::string Words(std::initializer_list<uint32_t> words) {
    return {reinterpret_cast<const char*>(words.begin()), words.size() * sizeof(uint32_t)};
}

// The name must have four characters. The size leaves out the name and itself, and no padding is
// added, so the contents must have an even length.
std::string Chunk(const char* name, const std::string& contents) {
    return name + Words({uint32_t(contents.size())}) + contents;
}

std::string Headers(uint32_t length) {
    constexpr uint32_t kRate = 30;
    constexpr uint32_t kHasIndex = 0x10;
    const std::string file =
        Words({1'000'000 / kRate, 0, 0, kHasIndex, length, 0, 1, kPictureBytes, kWidth, kHeight, 0, 0, 0, 0});
    const std::string stream =
        "vidsDIB " + Words({0, 0, 0, 1, kRate, 0, length, kPictureBytes, ~0u, 0, 0, kHeight << 16 | kWidth});
    // The fourth word packs two 16-bit fields: 1 plane in the low half and 24 bits a pixel in the
    // high half.
    const std::string format = Words({40, kWidth, kHeight, 24 << 16 | 1, 0, kPictureBytes, 0, 0, 0, 0});
    return Chunk("LIST", "hdrl" + Chunk("avih", file) +
                             Chunk("LIST", "strl" + Chunk("strh", stream) + Chunk("strf", format)));
}

bool WriteVideo(const char* name, int length, int changeBegins, const Effect& effect) {
    std::string pictures = "movi";
    std::vector<uint32_t> offsets;
    // Steps 0 to 12 make 13 pictures, the first of them unchanged.
    for (int step = 0; step <= kSteps; ++step) {
        std::string picture;
        for (int i = 0; i < kWidth * kHeight; ++i) {
            // The bottom row, y = 239, comes first, as the positive height in the header demands.
            // A row of 960 bytes is a multiple of 4 and needs no padding.
            const host::Bgr pixel = effect(i % kWidth, kHeight - 1 - i / kWidth, step);
            picture.append(reinterpret_cast<const char*>(&pixel), sizeof pixel);
        }
        // Taken before the chunk is added, and counted from the word "movi": the first picture is
        // at 4, the second at 4 + 8 + 230400 = 230412.
        offsets.push_back(pictures.size());
        pictures += Chunk("00db", picture);
    }

    constexpr uint32_t kKeyFrame = 0x10;
    std::string index;
    for (int frame = 0; frame < length; ++frame) {
        // With a change at 180, frames up to 181 show step 0, 182 and 183 show step 1, and from
        // 204 on step 12 stays.
        index += "00db" +
                 Words({kKeyFrame, offsets[std::clamp((frame - changeBegins) / kFramesPerStep, 0, kSteps)],
                        kPictureBytes});
    }
    std::ofstream file(name, std::ios::binary);
    file << Chunk("RIFF", "AVI " + Headers(length) + Chunk("LIST", pictures) + Chunk("idx1", index));
    return file.flush().good();
}

}  // namespace

int main() {
    const bool written = WriteVideo("VideoFocusChange.avi", 327, 180, Defocused) &&
                         WriteVideo("VideoViewChange1.avi", 490, 170, Turned) &&
                         WriteVideo("VideoViewChange2.avi", 312, 110, Covered);
    return written ? 0 : 1;
}
