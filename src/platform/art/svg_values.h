// Readers for attribute values of the art. Each gives nothing for a value that is malformed.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "clip/geometry.h"

namespace harlowmere::svg {

constexpr int maxFrames = 64;

/// Bit 0 is frame 1.
using FrameSet = std::bitset<maxFrames>;

/// "1,3-5".
std::optional<FrameSet> parseFrames(std::string_view text);
std::optional<std::vector<double>> parseNumbers(std::string_view text);
std::optional<Matrix> parseTransform(std::string_view text);
/// "#rgb" or "#rrggbb".
std::optional<std::uint32_t> parseColour(std::string_view text);
/// What an attribute refers to, if anything: the value of an `href`, or the inside of a `url(...)`.
std::optional<std::string_view> parseReference(std::string_view attribute, std::string_view value);

}  // namespace harlowmere::svg
