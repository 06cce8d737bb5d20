// -o - with a terminal as standard output: a usage error before any byte of
// the picture reaches the terminal, whatever the format.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "tool_fixture.h"

namespace wavemix {
namespace {

// A pseudo-terminal: the tool's standard output goes to its follower side,
// and what reached the terminal is read back from the leader.
class Terminal {
  public:
    Terminal() {
        leader_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (leader_ >= 0 && grantpt(leader_) == 0 && unlockpt(leader_) == 0) {
            follower_ = ptsname(leader_);
        }
    }
    ~Terminal() {
        if (leader_ >= 0) close(leader_);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool Opened() const { return !follower_.empty(); }

    // For Run's `inChild`: standard output becomes the terminal.
    std::function<void()> AsStandardOutput() const {
        return [name = follower_] {
            const int fd = open(name.c_str(), O_WRONLY | O_NOCTTY);
            if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) _exit(125);
            close(fd);
        };
    }

    std::string Received() const {
        std::string bytes;
        char buffer[4096];
        for (ssize_t n; (n = read(leader_, buffer, sizeof buffer)) > 0;) {
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }

  private:
    int leader_ = -1;
    std::string follower_;
};

TEST_F(RenderToolTest, StandardOutputThatIsATerminalIsRefusedForEveryFormat) {
    const std::vector<std::string> commands[] = {
        {"-o", "-"},
        {"-o", "-", "--format", "png"},
        {"-o", "-", "--format", "svg"},
        {"-o", "-", "--format", "pdf"},
        {"-o", "-", "--format", "gif"},
        {"-o", "-", "--format", "mp4"},
        {"--sheet", "-o", "-", "--format", "pdf"},
    };
    for (std::vector<std::string> args : commands) {
        SCOPED_TRACE(::testing::PrintToString(args));
        // Small, so that a tool that does write cannot fill the terminal's buffer and hang;
        // a worksheet's page has no size to give.
        if (args.front() != "--sheet") args.insert(args.end(), {"--size", "8x8"});
        Terminal terminal;
        ASSERT_TRUE(terminal.Opened()) << "no pseudo-terminal";
        const RunResult run = Run(args, terminal.AsStandardOutput());
        EXPECT_EQ(run.exitStatus, 2) << run.err;
        EXPECT_NE(run.err.find("standard output is a terminal"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("-o FILE"), std::string::npos) << run.err;
        EXPECT_EQ(SplitLines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(terminal.Received(), "");
        EXPECT_TRUE(FolderEntries().empty());
    }
}

}  // namespace
}  // namespace wavemix
