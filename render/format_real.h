#pragma once

#include <cstdint>
#include <string>

namespace wavemix {

// Fixed-point text of value with `decimals` digits after the point, padded
// in front to `width`, then stripped of trailing zeros (and a bare point);
// "-0" becomes "0". The digits are the exact ones of the double, at most 18
// significant (17 places below 1), rounded half away from zero at the last.
std::string FormatReal(double value, std::uint8_t width, std::uint8_t decimals);

}  // namespace wavemix
