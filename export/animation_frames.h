// Which angles an animation shows, and how long each frame stays.
#pragma once

#include <optional>
#include <vector>

#include "plot_settings.h"

namespace wavemix {

// Every series repeats after one turn, so a whole curve loops without a jump
// after 360°; a growing curve needs the window's own cycle over the range.
inline constexpr int kOneTurn = 360;

// Degrees between frames, and each frame's delay in hundredths of a second
// (a GIF stores 16 bits). The defaults play at the window's speed, 200° per
// second: players stretch delays below 2/100 s, so the step keeps the speed.
inline constexpr SettingRange kStepRange{1, 720, 4};
inline constexpr SettingRange kDelayRange{0, 65535, 2};

struct AnimationTiming {
    std::optional<int> first;  // degrees; 0 if not given
    std::optional<int> last;   // degrees, inclusive; a seamless loop if not given
    int step = kStepRange.start;
    int delay = kDelayRange.start;
};

// The angles of the frames: first, first + step, ... up to last. Without a
// given last angle, one turn (curve shown) or the whole angle range (curve
// growing), ending one step short so that the first frame follows the last.
std::vector<int> FrameAngles(const AnimationTiming& timing, bool showCurve);

}  // namespace wavemix
