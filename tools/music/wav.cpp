/*
 * Builds the entire file in memory, header first and then left and right samples in turn, and
 * writes it in one go. The sizes in the header are worked out from the frame count before any
 * sample is added.
 */
#include "wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace music {
namespace {

constexpr std::uint32_t formatBytes = 16;
// The size after RIFF leaves out itself and the word before it: 44 - 8 = 36.
constexpr std::uint32_t headerBytesAfterSize = 36;
constexpr std::uint16_t pcmFormat = 1;
constexpr std::uint16_t channels = 2;
constexpr std::uint16_t sampleBits = 16;
constexpr std::uint16_t frameBytes = channels * sampleBits / 8;

// WAV wants the low byte first: 0x1234 goes out as 34 12.
void put16(std::string& bytes, std::uint16_t value) {
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>(value >> 8);
}

void put32(std::string& bytes, std::uint32_t value) {
    put16(bytes, static_cast<std::uint16_t>(value & 0xffff));
    put16(bytes, static_cast<std::uint16_t>(value >> 16));
}

void putSample(std::string& bytes, float sample) {
    // The cast keeps the two's complement bits: -1 becomes -32767, stored as 0x8001.
    put16(bytes, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)));
}

}  // namespace

void writeWav(const Sound& sound, const std::string& path) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.size() * frameBytes);
    std::string bytes = "RIFF";
    put32(bytes, headerBytesAfterSize + dataBytes);
    bytes += "WAVEfmt ";
    put32(bytes, formatBytes);
    put16(bytes, pcmFormat);
    put16(bytes, channels);
    put32(bytes, sampleRate);
    put32(bytes, sampleRate * frameBytes);
    put16(bytes, frameBytes);
    put16(bytes, sampleBits);
    bytes += "data";
    put32(bytes, dataBytes);
    for (const Frame& frame : sound) {
        putSample(bytes, frame.left);
        putSample(bytes, frame.right);
    }

    std::ofstream file(path, std::ios::binary);
    // Flushing before the test makes a failed write show up here.
    if (!(file << bytes).flush()) {
        throw std::runtime_error("can't write " + path);
    }
}

}  // namespace music
