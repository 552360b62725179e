#include "formats/md5.h"

#include <bit>
#include <cstring>

namespace lumora {
namespace {

constexpr size_t kBlockSize = sizeof(MD5Context::buffer);

/// The integer part of 2^32 x |sin(step + 1)|.
constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// Each round walks the block's sixteen words in its own order.
constexpr int kFirstWord[4] = {0, 1, 5, 0};
constexpr int kWordStride[4] = {1, 5, 3, 7};

constexpr uint32_t Mix(int round, uint32_t b, uint32_t c, uint32_t d) {
    switch (round) {
        case 0: return (b & c) | (~b & d);
        case 1: return (b & d) | (c & ~d);
        case 2: return b ^ c ^ d;
        default: return c ^ (b | ~d);
    }
}

void MD5Transform(std::array<uint32_t, 4>& state, ByteView block) {
    Wiped<std::array<uint32_t, 16>> words;
    std::memcpy(words.data(), block.data(), kBlockSize);

    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const uint32_t word = words[(kFirstWord[round] + kWordStride[round] * step) % 16];
        const uint32_t sum = a + Mix(round, b, c, d) + word + kSines[step];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[round][step % 4]);
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

size_t Buffered(const MD5Context& context) {
    return context.bitCount / 8 % kBlockSize;
}

void AddByte(MD5Context& context, uint8_t byte) {
    context.buffer[Buffered(context)] = byte;
    context.bitCount += 8;
    if (Buffered(context) == 0) MD5Transform(context.state, context.buffer);
}

}  // namespace

void MD5Init(MD5Context& context) {
    context.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    context.bitCount = 0;
}

void MD5Update(MD5Context& context, std::string_view bytes) {
    for (const char byte : bytes) AddByte(context, byte);
}

MD5Digest MD5Final(MD5Context& context) {
    const auto length = std::bit_cast<std::array<uint8_t, 8>>(context.bitCount);
    AddByte(context, 0x80);
    while (Buffered(context) != kBlockSize - length.size()) AddByte(context, 0);
    for (const uint8_t byte : length) AddByte(context, byte);

    MD5Digest digest;
    std::memcpy(digest.data(), context.state.data(), digest.size());
    Wipe(context);
    return digest;
}

void HexEncodeLower(ByteView bytes, char* text) {
    constexpr char kDigits[] = "0123456789abcdef";
    for (const uint8_t byte : bytes) {
        *text++ = kDigits[byte >> 4];
        *text++ = kDigits[byte & 0xF];
    }
    *text = '\0';
}

}  // namespace lumora
