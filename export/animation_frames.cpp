/*
 * Turns an animation's timing into its list of angles, both ends included.
 */
#include "animation_frames.h"

#include <algorithm>

namespace wavemix {

std::vector<int> FrameAngles(const AnimationTiming& timing, bool showCurve) {
    const int cycle = showCurve ? kOneTurn : kAngleRange.maximum;
    const int first = timing.first.value_or(kAngleRange.minimum);
    // From 0 in steps of 4, a shown curve ends at 356.
    const int last =
        timing.last.value_or(std::min(first + cycle - timing.step, kAngleRange.maximum));
    std::vector<int> angles;
    // A step of 0 would never end.
    for (int angle = first; angle <= last; angle += std::max(timing.step, 1)) {
        angles.push_back(angle);
    }
    return angles;
}

}  // namespace wavemix
