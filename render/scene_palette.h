// The picture's colours in one place: what the scene painter draws with, and
// what an indexed image (the GIF) keeps exact.
#pragma once

#include <array>
#include <span>

#include "colors.h"

namespace wavemix {

struct ScenePalette {
    Color ground;      // the white every surface starts as
    Color text;        // the labels, in the window text colour
    Color pointers;    // the axes, the pointers and the dots' outlines
    Color circles;     // the circles and the sum curve
    Color projection;  // the line from tip n to the curve
    Color dots;        // the dots' fill
    Color wedge;       // the angle's sector, pale yellow
};

inline constexpr ScenePalette kScenePalette{clWhite, clWindowText, clBlack, clBlue,
                                            clRed,   clYellow,     0xA0FFFF};

// Every colour of kScenePalette; anti-aliased text adds blends of text and
// ground.
inline std::span<const Color> SceneDrawingColors() {
    static constexpr std::array kColors = {
        kScenePalette.ground,     kScenePalette.text, kScenePalette.pointers, kScenePalette.circles,
        kScenePalette.projection, kScenePalette.dots, kScenePalette.wedge};
    return kColors;
}

}  // namespace wavemix
