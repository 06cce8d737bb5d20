// The frames of an animation painted one after another, for the encoders.
#pragma once

#include <optional>
#include <vector>

#include "animation_export.h"
#include "scene.h"

namespace wavemix {

// The frames of a request in order, each with the one shown before it.
class FrameSequence {
  public:
    explicit FrameSequence(const AnimationRequest& request)
        : request_(request), angles_(FrameAngles(request.timing, request.settings.showCurve)) {}

    int Count() const { return static_cast<int>(angles_.size()); }

    // Paints the next frame and returns use(frame, previous); previous is
    // null for the first frame.
    template <typename Use>
    bool PaintNext(Use&& use) {
        PlotSettings settings = request_.settings;
        settings.angle = angles_[next_++];
        DrawingSurface frame = PaintPicture(request_.width, request_.height, settings);
        const bool ok = use(frame, previous_ ? &*previous_ : nullptr);
        previous_ = std::move(frame);
        return ok;
    }

  private:
    const AnimationRequest& request_;
    std::vector<int> angles_;
    std::size_t next_ = 0;
    std::optional<DrawingSurface> previous_;
};

}  // namespace wavemix
