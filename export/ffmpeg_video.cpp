#include "ffmpeg_video.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace wavemix {
namespace {

constexpr const char* kProgram = "ffmpeg";
// Where ffmpeg finds the video's memory file: +faststart moves the index to
// the front afterwards, so the output must be a file it can seek in.
constexpr int kVideoFdInChild = 3;

// The signals that the caller of this process ignored, read before anything
// of ours installs a handler or ignores one.
sigset_t IgnoredAtStart() {
    sigset_t ignored;
    sigemptyset(&ignored);
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) {
            sigaddset(&ignored, signal);
        }
    }
    return ignored;
}
const sigset_t ignoredAtStart = IgnoredAtStart();

// The whole content of a file from its start; empty on failure.
std::string ReadFromStart(int fd) {
    std::string content;
    char buffer[65536];
    for (off_t offset = 0;;) {
        const ssize_t got = pread(fd, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
        offset += got;
    }
    return content;
}

std::string LastLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const std::size_t newline = text.rfind('\n');
    return newline == std::string::npos ? text : text.substr(newline + 1);
}

VideoFailure CauseOnly(VideoFailure::Cause cause) {
    VideoFailure failure;
    failure.cause = cause;
    return failure;
}

VideoFailure SystemFailure(int errorNumber) {
    VideoFailure failure = CauseOnly(VideoFailure::Cause::kSystem);
    failure.errorNumber = errorNumber;
    return failure;
}

void CloseIfOpen(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

FfmpegVideo::FfmpegVideo(int width, int height, int delay)
    : width_(width), height_(height), delay_(delay) {}

FfmpegVideo::~FfmpegVideo() {
    Stop();
    CloseIfOpen(video_);
    CloseIfOpen(log_);
}

std::string Describe(const VideoFailure& failure) {
    std::string text;
    switch (failure.cause) {
        case VideoFailure::Cause::kNone:
            return "";
        case VideoFailure::Cause::kNoFfmpeg:
            return "MP4 needs the ffmpeg program, which is not installed (Debian package ffmpeg)";
        case VideoFailure::Cause::kSystem:
            text = "cannot run ffmpeg: " + std::string(std::strerror(failure.errorNumber));
            break;
        case VideoFailure::Cause::kSignal:
            text = "ffmpeg was ended by signal " + std::to_string(failure.signalNumber);
            if (const char* name = sigabbrev_np(failure.signalNumber)) {
                text += " (SIG" + std::string(name) + ")";
            }
            break;
        case VideoFailure::Cause::kFileSizeLimit:
            text = "ffmpeg went beyond the file size limit";
            break;
        case VideoFailure::Cause::kExitStatus:
            text = "ffmpeg failed with exit status " + std::to_string(failure.exitStatus);
            break;
        case VideoFailure::Cause::kNoVideo:
            text = "ffmpeg wrote no video";
            break;
        case VideoFailure::Cause::kErrorLogged:
            text = "ffmpeg reported an error";
            break;
    }
    return failure.ffmpegLine.empty() ? text : text + ": " + failure.ffmpegLine;
}

bool FfmpegVideo::Fail(VideoFailure failure) {
    failure_ = std::move(failure);
    Stop();
    return false;
}

// Its output lives in memory files and is not wanted any more, so ffmpeg is
// killed rather than asked: it may ignore a polite signal.
void FfmpegVideo::Stop() {
    CloseIfOpen(input_);
    if (process_) {
        kill(*process_, SIGKILL);
        while (waitpid(*process_, nullptr, 0) < 0 && errno == EINTR) {
        }
        process_.reset();
    }
}

bool FfmpegVideo::Ended() {
    CloseIfOpen(input_);
    int status = 0;
    while (waitpid(*process_, &status, 0) < 0 && errno == EINTR) {
    }
    process_.reset();
    VideoFailure failure;
    // Run with -loglevel error, ffmpeg writes nothing unless something failed.
    failure.ffmpegLine = LastLine(ReadFromStart(log_));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        if (failure.ffmpegLine.empty()) return true;
        failure.cause = VideoFailure::Cause::kErrorLogged;
    } else if (WIFSIGNALED(status)) {
        failure.signalNumber = WTERMSIG(status);
        failure.cause = failure.signalNumber == SIGXFSZ ? VideoFailure::Cause::kFileSizeLimit
                                                        : VideoFailure::Cause::kSignal;
    } else {
        failure.exitStatus = WEXITSTATUS(status);
        failure.cause = VideoFailure::Cause::kExitStatus;
    }
    return Fail(std::move(failure));
}

bool FfmpegVideo::Start() {
    video_ = memfd_create("wavemix-video", MFD_CLOEXEC);
    log_ = memfd_create("wavemix-ffmpeg-log", MFD_CLOEXEC);
    if (video_ < 0 || log_ < 0) return Fail(SystemFailure(errno));
    // A socket instead of a pipe: a write after ffmpeg died must fail with
    // EPIPE, not raise SIGPIPE in the calling process.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        return Fail(SystemFailure(errno));
    }
    input_ = ends[0];

    const std::string size = std::to_string(width_) + "x" + std::to_string(height_);
    const std::string rate = "100/" + std::to_string(delay_);
    // The output is a descriptor of ours: nothing the user typed reaches
    // ffmpeg's option or protocol parsing. yuv420p is what every player
    // plays; it needs even sides, so an odd side gets one white pixel more.
    std::vector<std::string> args = {kProgram,
                                     "-nostats",
                                     "-hide_banner",
                                     "-loglevel",
                                     "error",
                                     "-f",
                                     "rawvideo",
                                     "-pixel_format",
                                     "bgra",
                                     "-video_size",
                                     size,
                                     "-framerate",
                                     rate,
                                     "-i",
                                     "pipe:0",
                                     "-vf",
                                     "pad=ceil(iw/2)*2:ceil(ih/2)*2:0:0:white",
                                     "-c:v",
                                     "libx264",
                                     "-pix_fmt",
                                     "yuv420p",
                                     "-movflags",
                                     "+faststart",
                                     "-f",
                                     "mp4",
                                     "-y",
                                     "/dev/fd/" + std::to_string(kVideoFdInChild)};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, log_, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, video_, kVideoFdInChild);
    // The child starts with an empty mask and the default signal actions,
    // whatever this process installed, except for the signals that its
    // caller ignored.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigset_t none;
    sigfillset(&defaults);
    for (int signal = 1; signal < NSIG; ++signal) {
        if (sigismember(&ignoredAtStart, signal) == 1) sigdelset(&defaults, signal);
    }
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, kProgram, &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(ends[1]);
    if (spawned == ENOENT) return Fail(CauseOnly(VideoFailure::Cause::kNoFfmpeg));
    if (spawned != 0) return Fail(SystemFailure(spawned));
    process_ = pid;
    return true;
}

bool FfmpegVideo::AddFrame(const DrawingSurface& frame) {
    const auto* bytes = reinterpret_cast<const char*>(frame.Pixels());
    std::size_t left = static_cast<std::size_t>(frame.Width()) * frame.Height() * 4;
    while (left > 0) {
        const ssize_t sent = send(input_, bytes, left, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) {
            // ffmpeg has stopped reading; how it ended, and its log, say why.
            if (!Ended()) return false;
            return Fail(CauseOnly(VideoFailure::Cause::kExitStatus));
        }
        bytes += sent;
        left -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool FfmpegVideo::Finish(std::string& video) {
    if (!Ended()) return false;
    video = ReadFromStart(video_);
    if (video.empty()) {
        VideoFailure failure = CauseOnly(VideoFailure::Cause::kNoVideo);
        failure.ffmpegLine = LastLine(ReadFromStart(log_));
        return Fail(std::move(failure));
    }
    return true;
}

}  // namespace wavemix
