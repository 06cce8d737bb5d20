// Where -o puts the picture: every kind of target a user may name, with the
// exit status, the message, what the target holds afterwards, and no
// temporary file left behind, also when a signal or a lack of memory ends
// the run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <thread>

#include "tool_fixture.h"

namespace wavemix {
namespace {

// Whether `bytes` are a complete PNG of width x height.
bool IsPicture(const std::string& bytes, int width, int height) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return false;
    png.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(png));
    const bool complete = png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr);
    return complete && png.width == static_cast<png_uint_32>(width) &&
           png.height == static_cast<png_uint_32>(height);
}

void WriteFile(const fs::path& path, const std::string& text, mode_t mode) {
    std::ofstream(path) << text;
    chmod(path.c_str(), mode);
}

enum class Holds {
    kPicture,
    kOld,      // "old", as the test wrote it
    kNothing,  // no regular file at the name
};
enum class User {
    kSelf,
    kOtherIfRoot,  // as root, the tool runs as nobody; otherwise as the user
    kOther,        // the tool runs as nobody; needs root to arrange
};

struct TargetCase {
    const char* name;
    // Makes the target in `folder`; returns the argument of -o.
    std::function<std::string(const fs::path& folder)> setUp = nullptr;
    User user = User::kSelf;
    std::function<void()> inChild = nullptr;
    int wantStatus = 0;
    std::string wantMessage = "";  // part of the one line on stderr; empty: silence
    // What the target, followed through links, holds afterwards; for a FIFO
    // what its reader got, for "-" what came out of standard output.
    Holds wantHolds = Holds::kPicture;
    fs::file_type wantKind = fs::file_type::regular;  // of the name itself
    int wantMode = -1;                                // of what it leads to; -1: any
    std::vector<std::string> wantEntries = {};        // the folder afterwards, sorted
    std::function<void(const fs::path& folder)> alsoCheck = nullptr;
};

// Expected behaviour as GNU cp gives it for the same targets, except where a
// rename keeps an old file whole, and as the tool's documentation states.
TEST_F(RenderToolTest, EveryKindOfTargetIsWrittenAsCpWould) {
    const std::string longName = std::string(251, 'n') + ".png";  // 255 bytes
    const TargetCase cases[] = {
        {.name = "new file, made with the umask",
         .setUp = [](const fs::path&) { return "new.png"; },
         .inChild = [] { umask(027); },
         .wantMode = 0640,
         .wantEntries = {"new.png"}},
        {.name = "private file keeps its mode",
         .setUp =
             [](const fs::path& f) {
                 WriteFile(f / "old.png", "old", 0600);
                 return "old.png";
             },
         .wantMode = 0600,
         .wantEntries = {"old.png"}},
        {.name = "symbolic link: its file is written, the link stays",
         .setUp =
             [](const fs::path& f) {
                 WriteFile(f / "real.png", "old", 0640);
                 fs::create_symlink("real.png", f / "link.png");
                 return "link.png";
             },
         .wantKind = fs::file_type::symlink,
         .wantMode = 0640,
         .wantEntries = {"link.png", "real.png"}},
        {.name = "dangling symbolic link is refused",
         .setUp =
             [](const fs::path& f) {
                 fs::create_symlink("missing.png", f / "link.png");
                 return "link.png";
             },
         .wantStatus = 1,
         .wantMessage = "link.png: it is a symbolic link to a file that does not exist",
         .wantHolds = Holds::kNothing,
         .wantKind = fs::file_type::symlink,
         .wantEntries = {"link.png"}},
        {.name = "hard link: both names show the picture",
         .setUp =
             [](const fs::path& f) {
                 WriteFile(f / "one.png", "old", 0644);
                 fs::create_hard_link(f / "one.png", f / "two.png");
                 return "two.png";
             },
         .wantMode = 0644,
         .wantEntries = {"one.png", "two.png"},
         .alsoCheck =
             [](const fs::path& f) {
                 EXPECT_TRUE(fs::equivalent(f / "one.png", f / "two.png")) << "link broken";
             }},
        {.name = "FIFO is written, not replaced",
         .setUp =
             [](const fs::path& f) {
                 mkfifo((f / "fifo").c_str(), 0600);
                 return "fifo";
             },
         .wantKind = fs::file_type::fifo,
         .wantEntries = {"fifo"}},
        {.name = "standard output into a pipe",
         .setUp = [](const fs::path&) { return "-"; },
         .wantKind = fs::file_type::not_found},
        {.name = "folder",
         .setUp =
             [](const fs::path& f) {
                 fs::create_directory(f / "pictures");
                 return "pictures";
             },
         .wantStatus = 1,
         .wantMessage = "pictures is a folder",
         .wantHolds = Holds::kNothing,
         .wantKind = fs::file_type::directory,
         .wantEntries = {"pictures"},
         .alsoCheck = [](const fs::path& f) { EXPECT_TRUE(fs::is_empty(f / "pictures")); }},
        {.name = "missing folder",
         .setUp = [](const fs::path&) { return "nowhere/new.png"; },
         .wantStatus = 1,
         .wantMessage = "cannot write nowhere/new.png: the folder nowhere does not exist",
         .wantHolds = Holds::kNothing,
         .wantKind = fs::file_type::not_found},
        // Root may write any file, as cp does; the refusal is seen as another user.
        {.name = "write-protected file in a shared folder is refused",
         .setUp =
             [](const fs::path& f) {
                 chmod(f.c_str(), 0777);
                 WriteFile(f / "locked.png", "old", 0444);
                 return "locked.png";
             },
         .user = User::kOtherIfRoot,
         .wantStatus = 1,
         .wantMessage = "cannot write locked.png: permission denied",
         .wantHolds = Holds::kOld,
         .wantMode = 0444,
         .wantEntries = {"locked.png"}},
        {.name = "someone else's writable file in a sticky folder is written in place",
         .setUp =
             [](const fs::path& f) {
                 chmod(f.c_str(), 01777);
                 WriteFile(f / "shared.png", "old", 0666);
                 return "shared.png";
             },
         .user = User::kOther,
         .wantMode = 0666,
         .wantEntries = {"shared.png"}},
        {.name = "name of 255 bytes",
         .setUp = [&](const fs::path&) { return longName; },
         .wantEntries = {longName}},
        {.name = "file-size limit keeps the old file",
         .setUp =
             [](const fs::path& f) {
                 WriteFile(f / "old.png", "old", 0644);
                 return "old.png";
             },
         .inChild = LimitFileSize(100),
         .wantStatus = 1,
         .wantMessage = "cannot write old.png: the file would exceed the file size limit",
         .wantHolds = Holds::kOld,
         .wantMode = 0644,
         .wantEntries = {"old.png"}},
    };
    const bool root = geteuid() == 0;
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
    if (root) RunCopyOthersCanReach();
    int row = 0;
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.user == User::kOther && !root) {
            std::printf("skipped \"%s\": only root can give a file to another user\n", c.name);
            continue;
        }
        const fs::path folder = folder_ / std::to_string(row++);
        fs::create_directory(folder);
        const std::string target = c.setUp(folder);
        const bool asOther = root && c.user != User::kSelf;
        const std::function<void()> inChild = [&] {
            if (chdir(folder.c_str()) != 0) _exit(126);
            if (c.inChild) c.inChild();
            if (asOther) BecomeNobody();
        };
        const bool fifo = fs::is_fifo(folder / target);
        std::future<std::string> reader;
        if (fifo)
            reader = std::async(std::launch::async, [&] { return ReadWhole(folder / target); });

        const RunResult run = Run({"--size", "64x36", "-o", target}, inChild);
        if (fifo) {
            // Frees a reader still waiting for a writer that never came.
            const int unblock = open((folder / target).c_str(), O_WRONLY | O_NONBLOCK);
            if (unblock >= 0) close(unblock);
        }
        EXPECT_EQ(run.exitStatus, c.wantStatus) << run.err;
        if (c.wantMessage.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find(c.wantMessage), std::string::npos) << run.err;
            EXPECT_EQ(SplitLines(run.err).size(), 1u) << run.err;
        }
        const std::string held = fifo            ? reader.get()
                                 : target == "-" ? run.out
                                                 : ReadWhole(folder / target);
        switch (c.wantHolds) {
            case Holds::kPicture:
                EXPECT_TRUE(IsPicture(held, 64, 36)) << held.size() << " bytes";
                break;
            case Holds::kOld:
                EXPECT_EQ(held, "old");
                break;
            case Holds::kNothing:
                EXPECT_FALSE(fs::is_regular_file(folder / target));
                break;
        }
        if (target != "-") {
            EXPECT_EQ(fs::symlink_status(folder / target).type(), c.wantKind);
        }
        if (c.wantMode >= 0) {
            struct stat info {};
            ASSERT_EQ(stat((folder / target).c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, static_cast<mode_t>(c.wantMode));
            EXPECT_EQ(info.st_uid, geteuid()) << "the owner changed";
        }
        EXPECT_EQ(EntriesOf(folder), c.wantEntries);
        if (c.alsoCheck) c.alsoCheck(folder);
    }
}

// Whether the tool `pid` has a file open in `folder` other than `target`:
// the new picture, named or not, being written.
bool WritesInto(pid_t pid, const fs::path& folder, const fs::path& target) {
    std::error_code error;
    for (const auto& entry :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const std::string file = fs::read_symlink(entry.path(), error).string();
        if (file.starts_with(folder.string() + "/") && file != target.string()) return true;
    }
    return false;
}

// A signal that arrives while the picture is being written ends the tool as
// it would have, and leaves nothing behind: the new file has no name, and
// where unnamed files cannot be linked (here: without /proc, which a
// private mount hides) the catchable signals remove the named one. The tool
// is stopped once it has the new file open, so that the signal surely
// arrives mid-write.
TEST_F(RenderToolTest, SignalsLeaveNoTemporaryFile) {
    const std::vector<int> catchable = {SIGHUP,    SIGINT,  SIGQUIT,  SIGPIPE, SIGALRM,
                                        SIGTERM,   SIGUSR1, SIGUSR2,  SIGXCPU, SIGXFSZ,
                                        SIGVTALRM, SIGPROF, SIGRTMIN, SIGRTMAX};
    std::vector<int> all = catchable;
    all.push_back(SIGKILL);
    const std::string hideProc = "mount -t tmpfs none /proc && exec \"$0\" \"$@\"";
    const struct {
        const char* name;
        std::vector<std::string> wrapper;
        std::vector<int> signals;
    } ways[] = {
        {"unnamed new file", {}, all},
        // SIGKILL leaves a named file behind, as documented.
        {"named new file", {"unshare", "-m", "sh", "-c", hideProc}, catchable},
    };
    const auto noCoreFile = [] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
    };
    const fs::path target = folder_ / "big.png";
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        if (!way.wrapper.empty() &&
            std::system(("unshare -m sh -c '" + hideProc + "' true 2>/dev/null").c_str()) != 0) {
            std::printf("skipped \"%s\": no private mounts here\n", way.name);
            continue;
        }
        for (const int signal : way.signals) {
            SCOPED_TRACE(strsignal(signal));
            bool caught = false;
            // The tool may finish between seeing the file and stopping it; then again.
            for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
                const StartedTool tool =
                    Start({"--size", "4096x4096", "--curve", "-o", target.string()}, noCoreFile,
                          way.wrapper);
                while (!WritesInto(tool.pid, folder_, target) &&
                       waitpid(tool.pid, nullptr, WNOHANG) == 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                kill(tool.pid, SIGSTOP);
                int status = 0;
                const bool stopped =
                    waitpid(tool.pid, &status, WUNTRACED) == tool.pid && WIFSTOPPED(status);
                caught = stopped && WritesInto(tool.pid, folder_, target);
                if (caught) kill(tool.pid, signal);
                kill(tool.pid, SIGCONT);
                RunResult run;
                if (stopped) {
                    run = Finish(tool);
                } else {
                    close(tool.outFd);
                }
                if (caught) {
                    EXPECT_EQ(run.signal, signal) << run.err;
                }
                fs::remove(target);
                EXPECT_EQ(FolderEntries(), std::vector<std::string>{});
            }
            EXPECT_TRUE(caught) << "never caught the tool while it was writing";
        }
    }
}

// With the signal's default action, the kernel's SIGXFSZ for a size limit
// ends the tool; without it, the write fails and the tool says so (see the
// table above). Either way nothing is left.
TEST_F(RenderToolTest, FileSizeLimitSignalLeavesNothing) {
    const RunResult run =
        Run({"--size", "4096x4096", "--curve", "-o", (folder_ / "big.png").string()}, [] {
            const rlimit limit{1000, 1000};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    EXPECT_EQ(run.signal, SIGXFSZ) << run.err;
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{});
}

// Too little memory for a picture of 4096 x 4096 pixels (64 MiB of words).
TEST_F(RenderToolTest, OutOfMemoryIsOneLineAndStatusOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer cannot start within an address-space limit";
#endif
    const RunResult run = Run({"--size", "4096x4096", "-o", (folder_ / "big.png").string()}, [] {
        const rlimit limit{60'000 * 1024, 60'000 * 1024};
        setrlimit(RLIMIT_AS, &limit);
    });
    EXPECT_EQ(run.exitStatus, 1) << "signal " << run.signal;
    EXPECT_EQ(run.err, "wavemix-render: out of memory\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{});
}

// A file written in place (here: one with a second hard link) is replaced as
// one step. strace holds the tool right after it has written the new bytes
// over the old ones, before it cuts the file to their length: the moment at
// which a signal or a second writer would find the file half replaced.
class InPlaceTest : public RenderToolTest {
  protected:
    void SetUp() override {
        RenderToolTest::SetUp();
        target_ = folder_ / "two.png";
        strace_ = StraceDelaying("write", "delay_exit=2000000", skipReason_);
        if (strace_.empty()) GTEST_SKIP() << skipReason_;
        // Longer than any picture below, so that the old bytes outlast the new.
        WriteFile(folder_ / "one.png", std::string(200'000, 'x'), 0644);
        fs::create_hard_link(folder_ / "one.png", target_);
    }

    // The picture that the tool writes for `size` when nothing interferes.
    std::string Reference(const std::string& size) {
        const fs::path path = folder_.string() + ".reference.png";
        const RunResult run = Run({"--size", size, "-o", path.string()});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        const std::string bytes = ReadWhole(path);
        fs::remove(path);
        return bytes;
    }

    // Whether the target starts with a PNG's signature: the new bytes are in.
    bool NewBytesIn() const { return ReadWhole(target_).starts_with("\x89PNG"); }

    fs::path target_;
    std::vector<std::string> strace_;
    std::string skipReason_;
};

TEST_F(InPlaceTest, SignalWhileReplacingLeavesAWholeFile) {
    const std::string old = ReadWhole(target_);
    const std::string picture = Reference("64x36");
    const StartedTool tool = Start({"--size", "64x36", "-o", target_.string()}, nullptr, strace_);
    ASSERT_TRUE(WaitFor([&] { return NewBytesIn() || waitpid(tool.pid, nullptr, WNOHANG) != 0; }));
    const std::vector<pid_t> traced = ChildrenOf(tool.pid);
    ASSERT_EQ(traced.size(), 1u);
    kill(traced[0], SIGTERM);
    const RunResult run = Finish(tool);
    const std::string held = ReadWhole(target_);
    EXPECT_TRUE(held == picture || held == old)
        << held.size() << " bytes, neither the picture (" << picture.size() << ") nor the old file";
    EXPECT_TRUE(fs::equivalent(folder_ / "one.png", target_)) << "link broken";
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"one.png", "two.png"}));
}

TEST_F(InPlaceTest, TwoWritersTakeTurns) {
    const std::string large = Reference("300x300");
    const std::string small = Reference("64x36");
    const StartedTool first =
        Start({"--size", "300x300", "-o", target_.string()}, nullptr, strace_);
    ASSERT_TRUE(WaitFor([&] { return NewBytesIn() || waitpid(first.pid, nullptr, WNOHANG) != 0; }));
    const RunResult second = Run({"--size", "64x36", "-o", target_.string()});
    const RunResult firstRun = Finish(first);
    EXPECT_EQ(second.exitStatus, 0) << second.err;
    EXPECT_EQ(firstRun.exitStatus, 0) << firstRun.err;
    const std::string held = ReadWhole(target_);
    EXPECT_TRUE(held == large || held == small)
        << held.size() << " bytes, neither writer's picture (" << large.size() << ", "
        << small.size() << ")";
}

}  // namespace
}  // namespace wavemix
