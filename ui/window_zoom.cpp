/*
 * Converts zoom steps between text and whole quarters, and finds the largest step that fits a
 * given space. The arithmetic stays in integers, so that no step or size depends on floating-point
 * rounding. FittingZoomQuarters measures each step with ZoomedSize, so that the fit is judged on
 * rounded sizes.
 */
#include "window_zoom.h"

#include <cctype>

namespace wavemix {
namespace {

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::optional<Zoom> ParseZoom(std::string_view text) {
    if (text == "auto") return Zoom{kZoomQuartersMinimum, true};
    // One whole digit, then at most two decimals: every step is written so,
    // and a longer text is no step.
    if (text.empty() || text.size() > 4 || !IsDigit(text[0])) return std::nullopt;
    // Counted in hundredths: "1.5" gives 100 + 5 * 10 = 150, which is 6 quarters, while "1.3"
    // gives 130 and fails the test for a multiple of 25.
    int hundredths = (text[0] - '0') * 100;
    if (text.size() > 1) {
        // A point needs a digit after it, so "1." is refused.
        if (text[1] != '.' || text.size() == 2) return std::nullopt;
        int place = 10;
        for (const char c : text.substr(2)) {
            if (!IsDigit(c)) return std::nullopt;
            hundredths += (c - '0') * place;
            place /= 10;
        }
    }
    if (hundredths % 25 != 0) return std::nullopt;
    const int quarters = hundredths / 25;
    if (quarters < kZoomQuartersMinimum || quarters > kZoomQuartersMaximum) return std::nullopt;
    return Zoom{quarters, false};
}

std::string ZoomText(int quarters) {
    std::string text = std::to_string(quarters / 4);
    switch (quarters % 4) {
        case 1:
            return text + ".25";
        case 2:
            return text + ".5";
        case 3:
            return text + ".75";
        default:
            return text;
    }
}

PixelSize ZoomedSize(PixelSize size, int quarters) {
    // Adding half the divisor rounds: a width of 2 at 5 quarters is 2.5, and (10 + 2) / 4 gives 3.
    return {(size.width * quarters + 2) / 4, (size.height * quarters + 2) / 4};
}

std::optional<int> FittingZoomQuarters(PixelSize size, PixelSize available) {
    // From the largest step down, so the first that fits is the answer.
    for (int quarters = kZoomQuartersMaximum; quarters >= kZoomQuartersMinimum; --quarters) {
        const PixelSize zoomed = ZoomedSize(size, quarters);
        if (zoomed.width <= available.width && zoomed.height <= available.height) return quarters;
    }
    return std::nullopt;
}

}  // namespace wavemix
