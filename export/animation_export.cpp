/*
 * Paints an animation's frames one by one into an ffmpeg encoder and hands the finished MP4 to the
 * sink in a single write, so a stopped or failed encoding writes nothing there.
 */
#include "animation_export.h"

#include "ffmpeg_video.h"
#include "frame_sequence.h"

namespace wavemix {

bool WriteMp4Animation(const AnimationRequest& request, ByteSink& sink,
                       const ExportProgress& progress, std::string& error, VideoFailure* failure) {
    FrameSequence sequence(request);
    const int frames = sequence.Count();
    FfmpegVideo video(request.width, request.height, request.timing.delay);
    bool ok = video.Start();
    for (int i = 0; ok && i < frames; ++i) {
        ok = sequence.PaintNext([&](const DrawingSurface& frame, const DrawingSurface*) {
            return video.AddFrame(frame);
        });
        // A stop returns before Finish and leaves `failure` untouched.
        if (ok && progress && !progress(i + 1, frames)) {
            error = kExportStopped;
            return false;
        }
    }
    std::string bytes;
    // After a failed start or frame, Finish is not called.
    if (!ok || !video.Finish(bytes)) {
        error = Describe(video.Failure());
        if (failure) *failure = video.Failure();
        return false;
    }
    // Bytes the sink refuses are described by its owner.
    return sink.Write(bytes.data(), bytes.size());
}

}  // namespace wavemix
