// An H.264 MP4 video made by the ffmpeg program, fed raw frames through a
// pipe. ffmpeg is not linked, only run when it is installed.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "drawing_surface.h"

namespace wavemix {

// Why a video could not be made, as values, so that each program words it
// in its own language; Describe gives the English line.
struct VideoFailure {
    enum class Cause {
        kNone,
        kNoFfmpeg,       // the program is not installed
        kSystem,         // errorNumber says why ffmpeg could not be run
        kSignal,         // a signal ended ffmpeg: signalNumber
        kFileSizeLimit,  // ffmpeg went beyond the file-size limit
        kExitStatus,     // ffmpeg failed with exitStatus
        kErrorLogged,    // ffmpeg ended well but logged an error, such as a
                         // write beyond the file-size limit that it ignores
        kNoVideo,        // ffmpeg ended well but wrote nothing
    };
    Cause cause = Cause::kNone;
    int errorNumber = 0;
    int signalNumber = 0;
    int exitStatus = 0;
    std::string ffmpegLine;  // the last line that ffmpeg wrote, if any
};

std::string Describe(const VideoFailure& failure);

class FfmpegVideo {
  public:
    // A video of width x height pixels showing each frame for `delay`
    // hundredths of a second (at least 1). Nothing runs until Start().
    FfmpegVideo(int width, int height, int delay);
    // Stops ffmpeg if it still runs. What it wrote lives in anonymous memory
    // files, so nothing is left on any disk, whatever ends the process.
    ~FfmpegVideo();
    FfmpegVideo(const FfmpegVideo&) = delete;
    FfmpegVideo& operator=(const FfmpegVideo&) = delete;

    // Each returns false with Failure() set on failure; a missing ffmpeg
    // program is one of them. Signals that the process's caller ignored stay
    // ignored in ffmpeg, so that a video made under nohup survives a hangup.
    bool Start();
    bool AddFrame(const DrawingSurface& frame);
    // Waits for ffmpeg and reads the finished file into `video`.
    bool Finish(std::string& video);

    const VideoFailure& Failure() const { return failure_; }

  private:
    bool Fail(VideoFailure failure);
    // Waits for ffmpeg to end; fails with the reason unless it ended well.
    bool Ended();
    void Stop();

    int width_;
    int height_;
    int delay_;
    int video_ = -1;  // the MP4 that ffmpeg writes, a memory file
    int log_ = -1;    // ffmpeg's messages, a memory file
    int input_ = -1;  // the write end of ffmpeg's standard input
    std::optional<pid_t> process_;
    VideoFailure failure_;
};

}  // namespace wavemix
