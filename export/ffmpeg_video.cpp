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

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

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

bool FfmpegVideo::Fail(std::string message) {
    error_ = std::move(message);
    Stop();
    return false;
}

void FfmpegVideo::Stop() {
    CloseIfOpen(input_);
    if (process_) {
        kill(*process_, SIGTERM);
        while (waitpid(*process_, nullptr, 0) < 0 && errno == EINTR) {
        }
        process_.reset();
    }
}

std::string FfmpegVideo::FfmpegMessage() const {
    const std::string line = LastLine(ReadFromStart(log_));
    return line.empty() ? "" : ": " + line;
}

bool FfmpegVideo::Start() {
    video_ = memfd_create("wavemix-video", MFD_CLOEXEC);
    log_ = memfd_create("wavemix-ffmpeg-log", MFD_CLOEXEC);
    if (video_ < 0 || log_ < 0) return Fail(SystemError("cannot make room for the video"));
    // A socket instead of a pipe: a write after ffmpeg died must fail with
    // EPIPE, not raise SIGPIPE in the calling process.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        return Fail(SystemError("cannot connect to ffmpeg"));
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
    // The child starts with the default signal actions and an empty mask,
    // whatever the caller installed.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, kProgram, &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(ends[1]);
    if (spawned == ENOENT) {
        return Fail("MP4 needs the ffmpeg program, which is not installed (Debian package ffmpeg)");
    }
    if (spawned != 0) {
        errno = spawned;
        return Fail(SystemError("cannot run ffmpeg"));
    }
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
            // ffmpeg has stopped reading; its log says why once it has ended.
            CloseIfOpen(input_);
            while (waitpid(*process_, nullptr, 0) < 0 && errno == EINTR) {
            }
            process_.reset();
            return Fail("ffmpeg stopped" + FfmpegMessage());
        }
        bytes += sent;
        left -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool FfmpegVideo::Finish(std::string& video) {
    CloseIfOpen(input_);
    int status = 0;
    while (waitpid(*process_, &status, 0) < 0 && errno == EINTR) {
    }
    process_.reset();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return Fail("ffmpeg failed" + FfmpegMessage());
    }
    video = ReadFromStart(video_);
    if (video.empty()) return Fail("ffmpeg wrote no video" + FfmpegMessage());
    return true;
}

}  // namespace wavemix
