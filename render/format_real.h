#pragma once

#include <cstdint>
#include <string>

namespace wavemix {

// Fixed-point text of value with `decimals` digits after the point, padded
// in front to `width`, then stripped of trailing zeros (and a bare point).
std::string FormatReal(double value, std::uint8_t width, std::uint8_t decimals);

}  // namespace wavemix
