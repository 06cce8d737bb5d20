// An H.264 MP4 video made by the ffmpeg program, fed raw frames through a
// pipe. ffmpeg is not linked, only run when it is installed.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "drawing_surface.h"

namespace wavemix {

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

    // Each returns false with Error() set on failure; a missing ffmpeg
    // program is one of them.
    bool Start();
    bool AddFrame(const DrawingSurface& frame);
    // Waits for ffmpeg and reads the finished file into `video`.
    bool Finish(std::string& video);

    const std::string& Error() const { return error_; }

  private:
    bool Fail(std::string message);
    std::string FfmpegMessage() const;
    void Stop();

    int width_;
    int height_;
    int delay_;
    int video_ = -1;  // the MP4 that ffmpeg writes, a memory file
    int log_ = -1;    // ffmpeg's messages, a memory file
    int input_ = -1;  // the write end of ffmpeg's standard input
    std::optional<pid_t> process_;
    std::string error_;
};

}  // namespace wavemix
