// Platform layer, drawing: PNG files of 8-bit RGB pictures, written without a compression
// library: deflate's fixed codes, with each run of a repeated pixel copied at distance 3, which
// keeps flat-coloured frames small.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::draw {

class Canvas;

// `row(y, rgb)` fills row y (top first) with width x 3 bytes.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::function<void(int y, std::uint8_t* rgb)>& row);
// The canvas's colours; alpha is dropped.
std::vector<std::uint8_t> EncodePng(const Canvas& canvas);

}  // namespace engine::draw
