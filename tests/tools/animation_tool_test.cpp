// wavemix-render writing animations: the formats, the values that are
// refused, and what a failure or an interrupt leaves behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "gif_reader.h"
#include "tool_fixture.h"

namespace wavemix {
namespace {

// Every bad animation command line: status 2, one line naming the option at
// fault, nothing written.
TEST_F(RenderToolTest, BadAnimationValuesAreUsageErrors) {
    ExpectUsageErrors({
        {{"--step", "0", "-o", "a.gif"}, "--step"},
        {{"--step", "-4", "-o", "a.gif"}, "--step"},
        {{"--delay", "-1", "-o", "a.gif"}, "--delay"},
        {{"--delay", "0", "-o", "a.mp4"}, "--delay"},
        {{"--from", "100", "--to", "50", "-o", "a.gif"}, "--from"},
        {{"--from", "721", "-o", "a.gif"}, "--from"},
        {{"--to", "-1", "-o", "a.gif"}, "--to"},
        {{"-o", "a.jpg"}, ".jpg"},
        {{"--format", "bmp", "-o", "-"}, "--format"},
        {{"--format", "gif", "-o", "a.mp4"}, "--format"},
        {{"--angle", "30", "-o", "a.gif"}, "--angle"},
        {{"--trace", "-o", "a.gif"}, "--trace"},
        {{"--opaque", "-o", "a.mp4"}, "--opaque"},
        {{"--step", "5", "-o", "a.png"}, "--step"},
        {{"--step", "5", "--trace"}, "--step"},
    });
}

// The default range through standard output: one turn at 4° steps with the
// whole curve, at the window's speed, looping forever.
TEST_F(RenderToolTest, GifToStandardOutput) {
    const RunResult run =
        Run({"--size", "200x120", "--curve", "--step", "30", "--format", "gif", "-o", "-"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "") << "no progress bar when standard error is no terminal";
    const test::PlayedGif gif = test::PlayGif({run.out.begin(), run.out.end()});
    ASSERT_EQ(gif.error, "");
    EXPECT_EQ(gif.width, 200);
    EXPECT_EQ(gif.height, 120);
    EXPECT_TRUE(gif.loopsForever);
    ASSERT_EQ(gif.frames.size(), 12u) << "0, 30, ..., 330";
    EXPECT_EQ(gif.frames.back().delay, 2);
}

std::string Probe(const fs::path& video) {
    const std::string command =
        "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
        "stream=codec_name,width,height,r_frame_rate,nb_read_frames -of csv=p=0 '" +
        video.string() + "'";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    return output;
}

TEST_F(RenderToolTest, Mp4HasTheFramesSizeAndRateAskedFor) {
    const fs::path video = folder_ / "turn.mp4";
    // An odd height: H.264 needs even sides, so one row is added.
    const RunResult run = Run({"--size", "320x181", "--from", "0", "--to", "90", "--step", "10",
                               "--delay", "4", "-o", video.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(Probe(video), "h264,320,182,25/1,10\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"turn.mp4"});
}

// Without ffmpeg there is no MP4: a clear message, and an existing file
// stays as it was.
TEST_F(RenderToolTest, Mp4WithoutFfmpegKeepsTheOldFile) {
    const fs::path video = folder_ / "turn.mp4";
    std::ofstream(video) << "old";
    const fs::path empty = folder_ / "bin";
    fs::create_directory(empty);
    const RunResult run =
        Run({"--step", "90", "-o", video.string()}, [empty] { setenv("PATH", empty.c_str(), 1); });
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.err.find("ffmpeg"), std::string::npos) << run.err;
    EXPECT_EQ(SplitLines(run.err).size(), 1u) << run.err;
    EXPECT_EQ(ReadWhole(video), "old");
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"bin", "turn.mp4"}));
}

// An interrupt in the middle of an animation leaves the old file and nothing
// else, for either format.
TEST_F(RenderToolTest, InterruptedAnimationLeavesTheOldFile) {
    for (const char* name : {"turn.gif", "turn.mp4"}) {
        SCOPED_TRACE(name);
        const fs::path target = folder_ / name;
        std::ofstream(target) << "old";
        const StartedTool tool = Start({"--type", "4", "--terms", "16", "--radius", "40", "--curve",
                                        "--step", "1", "-o", target.string()});
        // Let it get well into its frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        kill(tool.pid, SIGINT);
        const RunResult run = Finish(tool);
        EXPECT_EQ(run.signal, SIGINT) << "status " << run.exitStatus << ": " << run.err;
        EXPECT_EQ(ReadWhole(target), "old");
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{name});
        fs::remove(target);
    }
}

// The ffmpeg that the tool runs, once it has started: a child that runs the
// ffmpeg program, not yet the tool's copy of itself; 0 if the tool ended.
pid_t FfmpegOf(pid_t tool) {
    pid_t ffmpeg = 0;
    WaitFor([&] {
        for (const pid_t child : ChildrenOf(tool)) {
            const std::string comm = ReadWhole("/proc/" + std::to_string(child) + "/comm");
            if (comm == "ffmpeg\n") ffmpeg = child;
        }
        return ffmpeg != 0 || waitpid(tool, nullptr, WNOHANG) != 0;
    });
    return ffmpeg;
}

// Under nohup a hangup of the whole process group ends neither the tool nor
// its ffmpeg: what the caller ignored stays ignored.
TEST_F(RenderToolTest, Mp4UnderNohupSurvivesAHangup) {
    const fs::path video = folder_ / "turn.mp4";
    const StartedTool tool = Start({"--type", "4", "--terms", "16", "--curve", "--size", "512x512",
                                    "--step", "2", "-o", video.string()},
                                   [] {
                                       setpgid(0, 0);
                                       std::signal(SIGHUP, SIG_IGN);
                                   });
    ASSERT_NE(FfmpegOf(tool.pid), 0) << "ffmpeg never ran";
    kill(-tool.pid, SIGHUP);
    const RunResult run = Finish(tool);
    EXPECT_EQ(run.exitStatus, 0) << "signal " << run.signal << ": " << run.err;
    EXPECT_EQ(ReadWhole(video).substr(4, 4), "ftyp");
}

// An ffmpeg that fails is named with its cause: the signal that ended it,
// the file-size limit, or its own last line.
TEST_F(RenderToolTest, Mp4FailureNamesTheCause) {
    const std::vector<std::string> args = {"--type",
                                           "4",
                                           "--terms",
                                           "16",
                                           "--curve",
                                           "--size",
                                           "512x512",
                                           "--step",
                                           "2",
                                           "-o",
                                           (folder_ / "turn.mp4").string()};
    {
        SCOPED_TRACE("killed");
        const StartedTool tool = Start(args);
        const pid_t ffmpeg = FfmpegOf(tool.pid);
        ASSERT_NE(ffmpeg, 0) << "ffmpeg never ran";
        kill(ffmpeg, SIGKILL);
        const RunResult run = Finish(tool);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_NE(run.err.find("ffmpeg was ended by signal 9 (SIGKILL)"), std::string::npos)
            << run.err;
    }
    const struct {
        const char* name;
        bool ignoreTheSignal;
        const char* cause;
    } limits[] = {
        {"size limit's signal", false, "ffmpeg went beyond the file size limit"},
        {"size limit, its signal ignored", true, "File too large"},
    };
    for (const auto& limit : limits) {
        SCOPED_TRACE(limit.name);
        const RunResult run = Run(args, [&limit] {
            if (limit.ignoreTheSignal) std::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{20'000, 20'000};
            setrlimit(RLIMIT_FSIZE, &size);
        });
        EXPECT_EQ(run.exitStatus, 1) << "signal " << run.signal;
        EXPECT_NE(run.err.find(limit.cause), std::string::npos) << run.err;
        EXPECT_EQ(SplitLines(run.err).size(), 1u) << run.err;
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{});
}

}  // namespace
}  // namespace wavemix
